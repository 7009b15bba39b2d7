#include "platform/vehicle/chase_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/class_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/physics_world.h"
#include "platform/vehicle/level_link.h"
#include "platform/vehicle/vehicle_controller.h"

namespace vehicle {
namespace {
// Start pose: this far above and behind the spawn point.
constexpr engine::Vec3 kStartOffset{0, 20, -20};
// A wall never pulls the camera closer than this to the point it looks at.
constexpr float kNearestView = 0.5f;
}  // namespace

void ChaseCamera::describe(engine::ClassBuilder<ChaseCamera>& c) {
    c.field("playerCar", &ChaseCamera::playerCar)
        .field("playerRigid", &ChaseCamera::playerRigid)
        .field("cam", &ChaseCamera::cam)
        .field("distance", &ChaseCamera::distance)
        .field("height", &ChaseCamera::height)
        .field("heightOffset", &ChaseCamera::heightOffset)
        .field("heightDamping", &ChaseCamera::heightDamping)
        .field("positionDamping", &ChaseCamera::positionDamping)
        .field("rotationDamping", &ChaseCamera::rotationDamping)
        .field("smoothRotation", &ChaseCamera::smoothRotation)
        .field("minFov", &ChaseCamera::minFov)
        .field("maxFov", &ChaseCamera::maxFov)
        .field("wallMargin", &ChaseCamera::wallMargin);
}

PARKING_REGISTER_CLASS(ChaseCamera);

void ChaseCamera::start() {
    if (!playerCar) playerCar = levelVehicle(engine());
    if (!playerCar) return;
    if (std::optional<engine::Vec3> spawn = levelLink(engine()).spawnPoint())
        transform().setPosition(*spawn + kStartOffset);
    playerRigid = playerCar->getComponent<engine::Rigidbody>();
    cam = getComponent<engine::Camera>();
}

void ChaseCamera::onEnable() {
    placed_ = false;
}

// Carries on from wherever the camera is: the start pose, the intro's last pose, the orbit camera's.
void ChaseCamera::takePose(engine::Vec3 target, engine::Vec3 lookAt, float bodyYaw) {
    const engine::Vec3 offset = transform().position() - target;
    reach_ = glm::length(engine::Vec2(offset.x, offset.z));
    yaw_ = reach_ > 0.01f ? glm::degrees(std::atan2(-offset.x, -offset.z)) : bodyYaw;
    rise_ = offset.y;
    sight_ = glm::distance(transform().position(), lookAt);
    placed_ = true;
}

void ChaseCamera::lateUpdate() {
    engine::GameObject* car = playerCar.get();
    if (!car) return;
    const float dt = engine().clock().deltaTime;
    engine::Rigidbody* rigid = playerRigid.get();
    const engine::Vec3 target = rigid ? rigid->interpolatedPosition() : car->transform().position();
    const engine::Quat heading = rigid ? rigid->interpolatedRotation() : car->transform().rotation();
    const engine::Vec3 lookAt = target + engine::kUp * heightOffset;
    const float bodyYaw = engine::quatToEuler(heading).y;
    if (!placed_) takePose(target, lookAt, bodyYaw);

    // The camera's place is worked out from the body's heading alone, never dragged along by the vehicle's
    // movement: backing up towards the camera cannot push it round to the side or the front.
    yaw_ = smoothRotation ? engine::lerpAngle(yaw_, bodyYaw, rotationDamping * dt) : bodyYaw;
    reach_ = engine::lerp(reach_, distance, positionDamping * dt);
    rise_ = engine::lerp(rise_, height, heightDamping * dt);
    const engine::Vec3 back = -(engine::eulerToQuat({0, yaw_, 0}) * engine::kForward);
    const engine::Vec3 position = clearView(lookAt, target + back * reach_ + engine::kUp * rise_, dt);

    engine::Transform& t = transform();
    t.setPosition(position);
    // Looking along a level line of sight: the horizon stays level however hard the vehicle turns.
    t.setRotation(engine::lookRotation(lookAt - position));

    if (engine::Camera* camera = cam.get()) {
        const float kmh = rigid ? glm::length(rigid->velocity()) * 3.6f : 0.0f;
        camera->fieldOfView = engine::lerp(minFov, maxFov, kmh / fovFullSpeed);
    }
}

// The ray runs from the vehicle out to the camera, so the first thing it meets is what would hide the
// vehicle. A wall pulls the camera in at once; once it is out of the way the camera eases back out.
engine::Vec3 ChaseCamera::clearView(engine::Vec3 lookAt, engine::Vec3 wanted, float dt) {
    const engine::Vec3 path = wanted - lookAt;
    const float length = glm::length(path);
    if (length <= kNearestView) return wanted;
    float allowed = length;
    engine::RaycastHit hit;
    // Reaching past the camera keeps its near plane out of a wall just behind it too.
    if (engine().service<engine::PhysicsWorld>().raycast(lookAt, path, length + wallMargin, hit,
                                                         playerRigid.get()))
        allowed = std::clamp(hit.distance - wallMargin, kNearestView, length);
    sight_ = std::min(allowed, engine::lerp(sight_, length, positionDamping * dt));
    return lookAt + path * (sight_ / length);
}

}  // namespace vehicle
