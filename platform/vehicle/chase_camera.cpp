#include "platform/vehicle/chase_camera.h"

#include <algorithm>

#include "platform/engine/class_registry.h"
#include "platform/engine/engine.h"
#include "platform/vehicle/level_link.h"
#include "platform/vehicle/vehicle_controller.h"

namespace vehicle {
namespace {
// Start pose: this far above and behind the spawn point.
constexpr engine::Vec3 kStartOffset{0, 20, -20};
// Degrees of lean per radian per second of yaw, and how fast the lean follows.
constexpr float kLeanPerYawRate = 8.0f;
constexpr float kLeanDamping = 3.0f;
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
        .field("maxTilt", &ChaseCamera::maxTilt);
}

PARKING_REGISTER_CLASS(ChaseCamera);

void ChaseCamera::start() {
    LevelLink& link = levelLink();
    if (!playerCar) {
        if (!engine::Engine::current().findObjectOfType<VehicleController>(true)) return;
        engine::Transform* chosen = link.chosenVehicle();
        playerCar = chosen ? &chosen->gameObject() : nullptr;
    }
    if (std::optional<engine::Vec3> spawn = link.spawnPoint()) transform().setPosition(*spawn + kStartOffset);
    playerRigid = playerCar ? playerCar->getComponent<engine::Rigidbody>() : nullptr;
    cam = getComponent<engine::Camera>();
}

void ChaseCamera::lateUpdate() {
    engine::GameObject* car = playerCar.get();
    if (!car) return;
    const float dt = engine::Engine::current().clock().deltaTime;
    engine::Rigidbody* rigid = playerRigid.get();
    engine::Vec3 target = rigid ? rigid->interpolatedPosition() : car->transform().position();
    engine::Quat heading = rigid ? rigid->interpolatedRotation() : car->transform().rotation();

    engine::Transform& t = transform();
    const float wantedYaw = engine::quatToEuler(heading).y;
    const float yaw =
        smoothRotation ? engine::lerpAngle(t.eulerAngles().y, wantedYaw, rotationDamping * dt) : wantedYaw;
    // The offset from the vehicle is what eases in, so a steady drive leaves the camera at its distance.
    engine::Vec3 wanted = -(engine::eulerToQuat({0, yaw, 0}) * engine::kForward) * distance;
    engine::Vec3 offset = t.position() - target;
    offset.x = engine::lerp(offset.x, wanted.x, positionDamping * dt);
    offset.z = engine::lerp(offset.z, wanted.z, positionDamping * dt);
    offset.y = engine::lerp(offset.y, height, heightDamping * dt);
    const engine::Vec3 position = target + offset;
    t.setPosition(position);

    const float yawRate = rigid ? rigid->angularVelocity().y : 0.0f;
    const float lean = std::clamp(-yawRate * kLeanPerYawRate, -maxTilt, maxTilt);
    tilt_ = engine::lerp(tilt_, lean, kLeanDamping * dt);
    engine::Quat look = engine::lookRotation(target + engine::kUp * heightOffset - position);
    t.setRotation(look * engine::eulerToQuat({0, 0, tilt_}));

    if (engine::Camera* camera = cam.get()) {
        const float kmh = rigid ? glm::length(rigid->velocity()) * 3.6f : 0.0f;
        camera->fieldOfView = engine::lerp(minFov, maxFov, kmh / fovFullSpeed);
    }
}

}  // namespace vehicle
