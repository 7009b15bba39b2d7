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

/// Follows the vehicle from behind and above, turning with it, driving forwards or backwards; the horizon
/// stays level, a wall or building between the camera and the vehicle pulls the camera in, and the field of
/// view widens with speed.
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
    /// How fast the camera closes in on its distance behind the vehicle (from the start pose, after a wall).
    float positionDamping = 4.0f;
    /// How fast the camera swings round behind the vehicle's body; without smoothRotation it stays right
    /// behind.
    float rotationDamping = 3.0f;
    bool smoothRotation = true;
    /// Field of view standing and at fovFullSpeed, degrees.
    float minFov = 50.0f;
    float maxFov = 70.0f;
    /// Metres the camera keeps in front of a wall that would hide the vehicle.
    float wallMargin = 0.3f;
    /// km/h at which the field of view reaches maxFov.
    float fovFullSpeed = 100.0f;

    /// Picks the vehicle and starts above and behind the level's spawn point.
    void start() override;
    /// Carries on from its present pose once enabled again.
    void onEnable() override;
    /// Follows the smoothed pose of the vehicle.
    void lateUpdate() override;

private:
    void takePose(engine::Vec3 target, engine::Vec3 lookAt, float bodyYaw);
    engine::Vec3 clearView(engine::Vec3 lookAt, engine::Vec3 wanted, float dt);

    bool placed_ = false;
    // Heading of the camera's place behind the vehicle (degrees), its distance along the ground and its
    // height above the vehicle, each easing towards what the settings ask; then how much of the line of sight
    // walls leave.
    float yaw_ = 0.0f;
    float reach_ = 0.0f;
    float rise_ = 0.0f;
    float sight_ = 0.0f;
};

}  // namespace vehicle
