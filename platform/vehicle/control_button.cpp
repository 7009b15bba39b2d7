/*
 * Pointer events only set the held flags; the per-frame update turns them into an analogue value
 * that climbs while held and sinks after release.
 */
#include "platform/vehicle/control_button.h"

#include <algorithm>

#include "platform/engine/class_registry.h"
#include "platform/engine/engine.h"
#include "platform/vehicle/level_link.h"

namespace vehicle {

void ControlButton::describe(engine::ClassBuilder<ControlButton>& c) {
    c.field("input", &ControlButton::input)
        .field("sensitivity", &ControlButton::sensitivity)
        .field("pressing", &ControlButton::pressing)
        .field("isBtnPressingOK", &ControlButton::isBtnPressingOK)
        .op("onPointerDown", &ControlButton::onPointerDown)
        .op("onPointerUp", &ControlButton::onPointerUp);
}

PARKING_REGISTER_CLASS(ControlButton);

void ControlButton::onPointerDown() {
    if (!levelLink(engine()).isReadytoGo()) return;
    pressing = true;
    isBtnPressingOK = true;
}

void ControlButton::onPointerUp() {
    // Needs no readiness check: a release clears both flags at any time.
    pressing = false;
    isBtnPressingOK = false;
}

void ControlButton::update() {
    // At sensitivity 3 a 0.02 s frame gives 0.06, so full travel takes a third of a second.
    const float change = engine().clock().deltaTime * sensitivity;
    input = std::clamp(input + (pressing ? change : -change), 0.0f, 1.0f);
}

}  // namespace vehicle
