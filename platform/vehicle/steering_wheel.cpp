/*
 * Turns a finger's circular drag about an on-screen wheel into a clamped angle and shows that
 * angle as the object's rotation. A press picks one finger and notes where it starts; update then
 * adds the change in that finger's direction frame by frame until the touch ends or disappears.
 * With nobody holding the wheel, the angle follows the steering last given to showSteering, and
 * when that is zero it runs back to the centre.
 */
#include "platform/vehicle/steering_wheel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/class_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/ui.h"

namespace vehicle {
namespace {
engine::Vec2 wheelCentre(const engine::Component& wheel) {
    if (auto* rect = wheel.getComponent<engine::RectTransform>()) return rect->canvasRect().center();
    return engine::ui::canvasSize() / 2.0f;
}

const engine::Touch* findFinger(const engine::Input& input, int id) {
    for (const engine::Touch& t : input.touches())
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Clockwise angle of a canvas point about the centre, degrees (canvas y points up).
float pointerAngle(engine::Vec2 point, engine::Vec2 centre) {
    engine::Vec2 d = point - centre;
    // x comes before y here, so zero is straight up and angles grow clockwise: d = (1, 0) gives
    // atan2(1, 0), which is 90 degrees.
    return glm::degrees(std::atan2(d.x, d.y));
}
}  // namespace

void SteeringWheel::describe(engine::ClassBuilder<SteeringWheel>& c) {
    c.field("maxAngle", &SteeringWheel::maxAngle)
        .field("returnSpeed", &SteeringWheel::returnSpeed)
        .computed("value", [](const SteeringWheel& w) { return w.value(); })
        .computed("touched", [](const SteeringWheel& w) { return w.touched(); })
        .op("onPointerDown", &SteeringWheel::onPointerDown)
        .op("onPointerUp", &SteeringWheel::onPointerUp);
}

PARKING_REGISTER_CLASS(SteeringWheel);

void SteeringWheel::onPointerDown() {
    touched_ = true;
    // With an empty touch list finger_ stays -1, and update then holds the angle until
    // onPointerUp.
    finger_ = -1;
    // The finger that pressed is the one nearest the wheel.
    const engine::Vec2 centre = wheelCentre(*this);
    float best = 1e9f;
    for (const engine::Touch& t : engine().input().touches()) {
        float d = glm::length(t.position - centre);
        if (d < best) best = d, finger_ = t.fingerId;
    }
    if (const engine::Touch* t = findFinger(engine().input(), finger_))
        lastPointerAngle_ = pointerAngle(t->position, centre);
}

void SteeringWheel::onPointerUp() {
    touched_ = false;
    finger_ = -1;
}

void SteeringWheel::onDisable() {
    onPointerUp();
}

void SteeringWheel::update() {
    const engine::Touch* finger = touched_ ? findFinger(engine().input(), finger_) : nullptr;
    // finger can still be set after this release, which is why the next test asks for touched_
    // again; the wheel starts back in the same frame.
    if (touched_ && finger_ >= 0 && (!finger || finger->phase == engine::TouchPhase::Ended)) onPointerUp();
    if (finger && touched_) {
        float now = pointerAngle(finger->position, wheelCentre(*this));
        // Adding up differences lets the wheel turn beyond half a circle, which the pointer's
        // angle alone could not express. The last angle moves on even at the stop, so dragging
        // back takes effect at once.
        angle_ = std::clamp(angle_ + engine::deltaAngle(lastPointerAngle_, now), -maxAngle, maxAngle);
        lastPointerAngle_ = now;
    } else if (!touched_ && shown_ != 0.0f) {
        angle_ = std::clamp(shown_, -1.0f, 1.0f) * maxAngle;
    } else if (!touched_) {
        // Unscaled time keeps the return independent of the game's time scale; from 270 degrees at
        // 600 per second it takes 0.45 seconds.
        angle_ = engine::moveTowards(angle_, 0.0f, returnSpeed * engine().clock().unscaledDeltaTime);
    }
    transform().setLocalEulerAngles({0, 0, -angle_});
}

}  // namespace vehicle
