/*
 * Glides a garage camera between fixed stations and keeps it turned towards a target. The station
 * number selects an entry of camPosition; each request to move starts a routine that changes only
 * the position over several frames. update() handles only the rotation, so the two can run side by
 * side.
 */
#include "game/menu/garage_camera.h"

#include "platform/engine/input.h"
#include "platform/engine/log.h"

namespace game {

void GarageCamera::describe(engine::ClassBuilder<GarageCamera>& c) {
    c.op("NextTarget", &GarageCamera::NextTarget)
        .op("GoTarget", &GarageCamera::GoTarget)
        .op("DeActivateTarget", &GarageCamera::DeActivateTarget)
        .field("target", &GarageCamera::target)
        .field("camPosition", &GarageCamera::camPosition)
        .field("cameraMoveSpeed", &GarageCamera::cameraMoveSpeed)
        .field("currentAngle", &GarageCamera::currentAngle)
        .field("targetPosition", &GarageCamera::targetPosition)
        .computed("position", [](GarageCamera& camera) { return camera.transform().position(); });
}
PARKING_REGISTER_CLASS(GarageCamera);

void GarageCamera::SetTarget(engine::Transform* transform_t) {
    // A null transform clears the target, which makes update() do nothing.
    target = transform_t ? &transform_t->gameObject() : nullptr;
}

void GarageCamera::NextTarget() {
    const int last = static_cast<int>(camPosition.size()) - 1;
    // Wraps after the last station: with three, 0, 1, 2 and then 0 again. With an empty list last
    // is -1, so the number becomes 0 and the glide is refused with a log line.
    targetPosition = targetPosition < last ? targetPosition + 1 : 0;
    glideToCurrentStation();
}

// The argument is ignored; the camera goes to the station already selected.
void GarageCamera::GoTarget(int /*number*/) {
    glideToCurrentStation();
}

void GarageCamera::DeActivateTarget() {
    // Only station 1 is left this way; at any other number the call does nothing.
    if (targetPosition != 1) return;
    targetPosition = 0;
    glideToCurrentStation();
}

void GarageCamera::glideToCurrentStation() {
    // The negative test must come first, because the cast to size_t would turn -1 into a huge
    // index.
    if (targetPosition < 0 || static_cast<size_t>(targetPosition) >= camPosition.size()) {
        engine::log("GarageCamera: no camera station " + std::to_string(targetPosition));
        return;
    }
    startRoutine(
        MoveResource(&transform(), camPosition[static_cast<size_t>(targetPosition)], cameraMoveSpeed));
}

engine::Routine GarageCamera::MoveResource(engine::Transform* resourceTransform, engine::Vec3 endPosition,
                                           float speed) {
    // Held weakly: the moved object may go away while the glide runs.
    engine::Ref<engine::GameObject> mover(resourceTransform ? &resourceTransform->gameObject() : nullptr);
    if (!mover) co_return;
    const engine::Vec3 startPoint = mover->transform().position();
    float progress = 0.0f;
    while (mover) {
        // Progress is a fraction of the way, so the time does not depend on the distance: a speed
        // of 2 takes about half a second. The last step sets endPosition itself, so an overshoot
        // past 1 does not carry the camera too far.
        progress += engine().clock().deltaTime * speed;
        mover->transform().setPosition(progress >= 1.0f ? endPosition
                                                        : engine::lerp(startPoint, endPosition, progress));
        if (progress >= 1.0f) co_return;
        co_await engine::nextFrame();
    }
}

engine::Routine GarageCamera::recordAngleAfterFirstFrame() {
    // Waits for the frame to end, so the angle recorded includes any turn made during it.
    co_await engine::endOfFrame();
    currentAngle = transform().eulerAngles();
}

void GarageCamera::start() {
    startRoutine(recordAngleAfterFirstFrame());
}

void GarageCamera::update() {
    if (!target) return;
    engine::Engine& engine = this->engine();
    engine::Transform& camera = transform();
    camera.lookAt(target->transform().position());
    // Read after lookAt(), so each blend starts from facing the target, not from the last frame's
    // angles. At 60 frames a second t is about 0.017, a small step towards the target's own
    // angles.
    const engine::Vec3 from = camera.eulerAngles();
    const engine::Vec3 to = target->transform().eulerAngles();
    const float t = engine::clamp01(engine.clock().deltaTime);
    currentAngle = {engine::lerpAngle(from.x, to.x, t), engine::lerpAngle(from.y, to.y, t),
                    engine::lerpAngle(from.z, to.z, t)};
    camera.setEulerAngles(currentAngle);
    if (engine.input().getKeyDown(engine::Key::N)) NextTarget();
}

}  // namespace game
