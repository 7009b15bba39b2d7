#pragma once

#include <array>
#include <cstddef>

namespace engine {
class Input;
}

namespace vehicle {

class ControlButton;
class SteeringWheel;

/// Indices of a vehicle's five on-screen control buttons.
enum ControlButtonIndex : std::size_t {
    kAccelerator = 0,
    kBrake = 1,
    kSteerLeft = 2,
    kSteerRight = 3,
    kHandbrake = 4
};

/// What the driver asks of the vehicle: pedals and handbrake 0..1, steering -1 (left) .. 1 (right).
struct DriverInput {
    float throttle = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    float handbrake = 0.0f;
};

/// Everything the driver can touch, read once per physics step. Missing buttons or wheel count as untouched.
struct DriverControls {
    const engine::Input* keys = nullptr;
    std::array<const ControlButton*, 5> buttons{};
    const SteeringWheel* wheel = nullptr;
    bool steeringWheelInput = true;
    bool tiltInput = false;
    /// Tilt of the device along its x axis, in g.
    float tilt = 0.0f;
    bool reverseGear = false;
    bool gearChanging = false;
};

/// Keyboard first, then the on-screen controls: the accelerator goes to the throttle, to nothing while the
/// gear changes, or to the brake while reverse is selected; the on-screen brake pedal pulls the handbrake.
DriverInput readDriverInput(const DriverControls& controls);

}  // namespace vehicle
