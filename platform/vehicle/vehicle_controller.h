#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/engine/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/vehicle/driver_input.h"
#include "platform/vehicle/gearbox.h"
#include "platform/vehicle/keyboard_steering.h"
#include "platform/vehicle/raycast_vehicle.h"
#include "platform/vehicle/vehicle_tuning.h"

namespace engine {
class Rigidbody;
template <class T>
class ClassBuilder;
}  // namespace engine

namespace vehicle {

class ControlButton;
class SteeringWheel;

/// Drives the vehicle its object is: reads the driver's controls every physics step and works engine,
/// automatic gearbox, brakes and steering of a Bullet raycast vehicle on the object's Rigidbody.
class VehicleController : public engine::Component {
public:
    /// Name and members for scripts (the class registry).
    static constexpr std::string_view typeName = "VehicleController";
    static void describe(engine::ClassBuilder<VehicleController>& c);

    /// A car's tuning until someone sets another.
    VehicleController();
    ~VehicleController() override;

    /// Driver input moves the vehicle; while false it holds still with its brakes on.
    bool controlEnabled = false;
    /// Steering switches of the control scheme: wheel, tilt, or (both off) the arrow buttons.
    bool steeringWheelInput = true;
    /// Steering by leaning the device.
    bool tiltInput = false;
    /// Metres driven since spawn.
    float distanceTravelled = 0.0f;
    /// -1 while driving backwards, else the forward gear from 1.
    int currentGear = 1;
    /// km/h, never negative.
    float speed = 0.0f;
    /// Accelerator, brake, steer left, steer right, handbrake (see ControlButtonIndex).
    std::array<engine::Ref<ControlButton>, 5> controlButtons;
    /// A finger holds the on-screen steering wheel (set every frame).
    bool steeringWheelTouched = false;

    /// What the vehicle is asked to do this step: 0..1, steering -1..1 (positive right).
    float throttleInput = 0.0f;
    /// Brakes; once the vehicle stands, drives it backwards.
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float handbrakeInput = 0.0f;
    /// While set nobody's keys or buttons are read: whoever set it writes the four inputs (the autopilot).
    bool externalInput = false;

    /// Read when the vehicle first drives; set it before.
    VehicleTuning tuning = VehicleTuning::car();
    /// The on-screen wheel, read while steeringWheelInput is set.
    engine::Ref<SteeringWheel> steeringWheel;
    /// Looped engine hum whose pitch follows the revs; made at start when not wired.
    engine::Ref<engine::AudioSource> engineSound;
    /// Wheel objects drawn turning and steering, in WheelIndex order.
    std::array<engine::Ref<engine::GameObject>, kWheelCount> wheelVisuals;

    /// A gear change is under way: no drive for a moment.
    bool gearChanging() const { return gearbox_.changing(); }
    /// The sound setting's hook.
    void setEngineSoundMuted(bool muted);
    /// The engine hum is muted.
    bool engineSoundMuted() const { return soundMuted_; }
    /// Signed speed along the vehicle's nose, m/s.
    float forwardSpeed() const;
    /// Engine revolutions per minute.
    float engineRpm() const { return gearbox_.engineRpm(); }
    /// In reverse: the brake pedal drives backwards and the accelerator brakes.
    bool reversing() const { return reversing_; }
    /// The driver is braking (the pedal that stops the vehicle in its gear is down); the brake lamps show it.
    bool braking() const { return braking_; }
    /// Degrees of front-wheel turn that full steering gives at the present speed.
    float steeringLockNow() const;
    /// Front-wheel angle now, degrees, positive right.
    float steeringAngle() const { return steerAngle_; }
    /// The body this controller drives, or null.
    engine::Rigidbody* body() const;
    /// Corners of the ground the vehicle's body covers, world space at its object's height: front left, front
    /// right, rear right, rear left.
    std::array<engine::Vec3, 4> footprint() const;
    /// The left and right keys' steering, -1..1.
    float keyboardSteering() const { return keySteering_.value(); }

    /// Applies the stored control scheme, fixes the step and the body's spin limit, starts the hum.
    void start() override;
    /// Reads the controls and works the vehicle, before the physics step.
    void fixedUpdate() override;
    /// Keyboard steering, wheel visuals, steering-wheel flag and engine pitch.
    void update() override;
    /// Takes the wheels out of the world.
    void onDisable() override;

private:
    void applyControlScheme();
    bool ensureVehicle();
    void readControls();
    void steerByKeys();
    void drive(float dt);
    void applyPedals(const DriverInput& in, float dt);
    void updateWheelVisuals();
    void updateSound();

    mutable engine::Ref<engine::Rigidbody> body_;
    Gearbox gearbox_{tuning};
    KeyboardSteering keySteering_;
    std::unique_ptr<RaycastVehicle> vehicle_;
    float steerAngle_ = 0.0f;
    bool reversing_ = false;
    bool braking_ = false;
    bool soundMuted_ = false;
};

}  // namespace vehicle
