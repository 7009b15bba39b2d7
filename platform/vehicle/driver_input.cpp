#include "platform/vehicle/driver_input.h"

#include <algorithm>

#include "platform/engine/input.h"
#include "platform/vehicle/control_button.h"
#include "platform/vehicle/steering_wheel.h"

namespace vehicle {
namespace {
// Half a g of sideways tilt (about 30 degrees) is full lock.
constexpr float kTiltGain = 2.0f;
// The on-screen brake pedal pulls the handbrake once it is pressed this far.
constexpr float kBrakePedalThreshold = 0.1f;

float held(const engine::Input& keys, engine::Key a, engine::Key b) {
    return keys.getKey(a) || keys.getKey(b) ? 1.0f : 0.0f;
}

int pair(bool right, bool left) {
    return (right ? 1 : 0) - (left ? 1 : 0);
}

DriverInput readKeyboard(const DriverControls& c) {
    DriverInput in;
    in.steer = c.keySteer;
    if (!c.keys) return in;
    using engine::Key;
    in.throttle = held(*c.keys, Key::Up, Key::W);
    in.brake = held(*c.keys, Key::Down, Key::S);
    in.handbrake = c.keys->getKey(Key::Space) ? 1.0f : 0.0f;
    return in;
}
}  // namespace

SteerKeys readSteerKeys(const engine::Input& keys) {
    using engine::Key;
    return {
        pair(keys.getKey(Key::Right) || keys.getKey(Key::D), keys.getKey(Key::Left) || keys.getKey(Key::A)),
        pair(keys.getKeyDown(Key::Right) || keys.getKeyDown(Key::D),
             keys.getKeyDown(Key::Left) || keys.getKeyDown(Key::A))};
}

DriverInput readDriverInput(const DriverControls& c) {
    DriverInput in = readKeyboard(c);
    auto button = [&](ControlButtonIndex i) { return c.buttons[i] ? c.buttons[i]->input : 0.0f; };

    // The up key is the accelerator too: with the reverse flag set it backs the vehicle like the pedal.
    const float accelerator = std::max(in.throttle, button(kAccelerator));
    in.throttle = 0.0f;
    if (c.reverseGear)
        in.brake = std::max(in.brake, accelerator);
    else if (!c.gearChanging)
        in.throttle = accelerator;
    if (button(kBrake) > kBrakePedalThreshold) in.handbrake = 1.0f;
    in.handbrake = std::max(in.handbrake, button(kHandbrake));

    if (in.steer == 0.0f) {
        if (c.steeringWheelInput)
            in.steer = c.wheel ? c.wheel->value() : 0.0f;
        else if (c.tiltInput)
            in.steer = c.tilt * kTiltGain;
        else
            in.steer = button(kSteerRight) - button(kSteerLeft);
    }
    in.steer = std::clamp(in.steer, -1.0f, 1.0f);
    return in;
}

}  // namespace vehicle
