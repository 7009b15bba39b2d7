#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/engine/math.h"
#include "platform/vehicle/vehicle_tuning.h"

class btRaycastVehicle;
class btRigidBody;

namespace engine {
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace vehicle {

/// Wheel order everywhere in the package.
enum WheelIndex : std::size_t { kFrontLeft = 0, kFrontRight = 1, kRearLeft = 2, kRearRight = 3 };
/// Every vehicle runs on four wheels.
inline constexpr std::size_t kWheelCount = 4;

/// Where a wheel is, in the vehicle object's local space.
struct WheelPose {
    /// Wheel centre.
    engine::Vec3 center{0, 0, 0};
    /// Degrees, positive to the right.
    float steering = 0.0f;
    /// Radians the wheel has rolled about its axle, growing while the vehicle rolls forwards.
    float spin = 0.0f;
    /// The wheel's ray met the ground.
    bool onGround = false;
};

/// Bullet's raycast vehicle on a chassis body: four wheels on springs, rays that see no triggers and not the
/// chassis itself. The owner runs it once before each physics step.
class RaycastVehicle {
public:
    /// Wheels placed from the tuning on a body that is in the world.
    RaycastVehicle(engine::PhysicsWorld& world, engine::Rigidbody& chassis, const VehicleTuning& tuning);
    ~RaycastVehicle();
    RaycastVehicle(const RaycastVehicle&) = delete;
    RaycastVehicle& operator=(const RaycastVehicle&) = delete;

    /// Bullet's body the wheels carry.
    const btRigidBody* chassis() const { return chassis_; }
    /// Newtons at each rear wheel (negative drives backwards).
    void setDriveForce(float perWheel);
    /// Newtons of braking shared by all wheels, and extra shared by the rear wheels; a wheel with drive
    /// force does not brake (Bullet's rule). `step` is the physics step in seconds.
    void setBrakes(float allWheels, float rearExtra, float step);
    /// Degrees, positive to the right.
    void setSteering(float degrees);
    /// Springs and tyres for one step of `dt`; nothing while the chassis sleeps.
    void update(float dt);
    /// Where a wheel is after the last step.
    WheelPose wheelPose(size_t wheel) const;
    /// Wheels touching the ground after the last step.
    int wheelsOnGround() const;
    /// Connection point of a wheel in object space (top of its spring).
    static engine::Vec3 connectionPoint(const VehicleTuning& tuning, size_t wheel);

private:
    class Raycaster;
    btRigidBody* chassis_;
    const VehicleTuning& tuning_;
    std::unique_ptr<Raycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

}  // namespace vehicle
