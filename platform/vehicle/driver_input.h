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
    /// Accelerator.
    float throttle = 0.0f;
    /// Brake pedal (drives backwards once the vehicle stands).
    float brake = 0.0f;
    /// Wheel angle as a share of full lock.
    float steer = 0.0f;
    /// Handbrake lever.
    float handbrake = 0.0f;
};

/// Everything the driver can touch, read once per physics step. Missing buttons or wheel count as untouched.
struct DriverControls {
    /// Arrows or WASD drive, space pulls the handbrake.
    const engine::Input* keys = nullptr;
    /// The left and right keys' steering, eased (KeyboardSteering).
    float keySteer = 0.0f;
    /// The on-screen buttons in ControlButtonIndex order.
    std::array<const ControlButton*, 5> buttons{};
    /// The on-screen steering wheel.
    const SteeringWheel* wheel = nullptr;
    /// Steering source: the wheel, else tilt, else the arrow buttons.
    bool steeringWheelInput = true;
    bool tiltInput = false;
    /// Tilt of the device along its x axis, in g.
    float tilt = 0.0f;
    /// The shared reverse flag.
    bool reverseGear = false;
    /// The gearbox is between gears.
    bool gearChanging = false;
};

/// The steering keys (arrows or A/D) as directions, -1 left, 0, 1 right.
struct SteerKeys {
    /// Held now.
    int held = 0;
    /// Gone down this frame, even if already up again.
    int pressed = 0;
};

/// Reads the steering keys of this frame.
SteerKeys readSteerKeys(const engine::Input& keys);

/// Keyboard first, then the on-screen controls: the accelerator goes to the throttle, to nothing while the
/// gear changes, or to the brake while reverse is selected; the on-screen brake pedal pulls the handbrake.
DriverInput readDriverInput(const DriverControls& controls);

}  // namespace vehicle
