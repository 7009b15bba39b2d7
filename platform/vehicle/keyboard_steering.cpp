/*
 * Moves a steering value towards the direction asked for, at a rate that grows while that
 * direction lasts.
 */
#include "platform/vehicle/keyboard_steering.h"

#include "platform/engine/math.h"

namespace vehicle {

void KeyboardSteering::step(int held, int pressed, float dt) {
    if (pressed != 0) {
        tapDirection_ = pressed;
        tapLeft_ = kTapSeconds;
    }
    const int direction = held != 0 ? held : (tapLeft_ > 0.0f ? tapDirection_ : 0);
    // Reduced only after the test above, so a lone tap steers for at least one frame however long
    // dt is.
    tapLeft_ -= dt;
    if (direction != direction_) heldFor_ = 0.0f;
    direction_ = direction;
    if (direction == 0) {
        value_ = engine::moveTowards(value_, 0.0f, kReturnRate * dt);
        return;
    }
    heldFor_ += dt;
    const float ramp = engine::clamp01(heldFor_ / kRampSeconds);
    // Squaring keeps the start gentle: after 0.25 s the rate is 1.5 + 2.5 * 0.25 = 2.125.
    float rate = engine::lerp(kStartRate, kFullRate, ramp * ramp);
    // Against the present turn the wheel first comes back as fast as a released one.
    if (value_ * static_cast<float>(direction) < 0.0f) rate += kReturnRate;
    value_ = engine::moveTowards(value_, static_cast<float>(direction), rate * dt);
}

}  // namespace vehicle
