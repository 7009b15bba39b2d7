#pragma once

#include <array>
#include <memory>

#include "platform/engine/math.h"
#include "platform/vehicle/vehicle_tuning.h"

class btRaycastVehicle;
class btRigidBody;

namespace engine {
class PhysicsWorld;
}

namespace vehicle {

/// Wheel order everywhere in the package.
enum WheelIndex : size_t { kFrontLeft = 0, kFrontRight = 1, kRearLeft = 2, kRearRight = 3 };
inline constexpr size_t kWheelCount = 4;

/// Where a wheel is, in the vehicle object's local space.
struct WheelPose {
    engine::Vec3 center{0, 0, 0};
    /// Degrees, positive to the right.
    float steering = 0.0f;
    bool onGround = false;
};

/// Bullet's raycast vehicle on a chassis body: four wheels on springs, rays that see no triggers and not the
/// chassis itself, and no wheel work while the chassis sleeps.
class RaycastVehicle {
public:
    /// Wheels placed from the tuning; `centerOfMass` is the body's, in object space.
    RaycastVehicle(engine::PhysicsWorld& world, btRigidBody& chassis, const VehicleTuning& tuning,
                   engine::Vec3 centerOfMass);
    ~RaycastVehicle();
    RaycastVehicle(const RaycastVehicle&) = delete;
    RaycastVehicle& operator=(const RaycastVehicle&) = delete;

    const btRigidBody* chassis() const { return chassis_; }
    /// Newtons at each rear wheel (negative drives backwards).
    void setDriveForce(float perWheel);
    /// Newtons of braking at every wheel, and extra at the rear wheels.
    void setBrakes(float allWheels, float rearExtra);
    /// Degrees, positive to the right.
    void setSteering(float degrees);
    WheelPose wheelPose(size_t wheel) const;
    int wheelsOnGround() const;
    /// Connection point of a wheel in object space (top of its spring).
    static engine::Vec3 connectionPoint(const VehicleTuning& tuning, size_t wheel);

private:
    class Raycaster;
    class Action;
    engine::PhysicsWorld& world_;
    btRigidBody* chassis_;
    engine::Vec3 centerOfMass_;
    std::unique_ptr<Raycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    std::unique_ptr<Action> action_;
};

}  // namespace vehicle
