#pragma once

#include <string_view>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rigidbody.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace vehicle {

/// Follows the vehicle from behind and above, turning with it; the field of view widens with speed.
class ChaseCamera : public engine::Component {
public:
    /// Name and members for scripts (the class registry).
    static constexpr std::string_view typeName = "ChaseCamera";
    static void describe(engine::ClassBuilder<ChaseCamera>& c);

    /// The vehicle followed (its root object); the chosen vehicle when not wired.
    engine::Ref<engine::GameObject> playerCar;
    /// The followed vehicle's body.
    engine::Ref<engine::Rigidbody> playerRigid;
    /// The camera on this object.
    engine::Ref<engine::Camera> cam;

    /// Metres behind and above the vehicle.
    float distance = 6.0f;
    float height = 2.0f;
    /// The point looked at sits this far above the vehicle's origin.
    float heightOffset = 0.75f;
    /// How fast the height follows.
    float heightDamping = 2.0f;
    /// How fast the camera closes in on its place behind the vehicle (from the start pose, after a turn).
    float positionDamping = 4.0f;
    /// How fast the camera swings round behind the vehicle; without smoothRotation it stays right behind.
    float rotationDamping = 3.0f;
    bool smoothRotation = true;
    /// Field of view standing and at fovFullSpeed, degrees.
    float minFov = 50.0f;
    float maxFov = 70.0f;
    /// Degrees the camera leans into a turn at most.
    float maxTilt = 15.0f;
    /// km/h at which the field of view reaches maxFov.
    float fovFullSpeed = 100.0f;

    /// Picks the vehicle and starts above and behind the level's spawn point.
    void start() override;
    /// Follows the smoothed pose of the vehicle.
    void lateUpdate() override;

private:
    float tilt_ = 0.0f;
};

}  // namespace vehicle
