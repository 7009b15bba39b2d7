/*
 * Turns driver input into drive force, braking and front-wheel angle for a raycast vehicle, at two
 * rates. The fixed step makes sure the RaycastVehicle exists, reads the controls unless someone
 * else writes them, works out speed, direction, gear and forces, and then updates the vehicle. The
 * frame update steps the keyboard steering that the fixed step picks up, and refreshes wheel
 * objects and sound. Speed has to be computed before the pedals and steering are applied, because
 * direction, limiter and steering lock depend on it.
 */
#include "platform/vehicle/vehicle_controller.h"

#include <cmath>

#include "platform/engine/class_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/physics_world.h"
#include "platform/engine/rigidbody.h"
#include "platform/vehicle/control_button.h"
#include "platform/vehicle/engine_sound.h"
#include "platform/vehicle/level_link.h"
#include "platform/vehicle/steering_wheel.h"

namespace vehicle {
namespace {
constexpr float kGravity = 9.81f;
// Below this the vehicle counts as standing: braking now drives backwards, the accelerator forwards.
constexpr float kStandingKmh = 1.0f;
// Pedal travel must exceed this to change direction or count as braking, so a barely touched pedal
// does neither.
constexpr float kPedalDown = 0.05f;
// Brakes that hold a standing vehicle against creep, and the drag of a coasting engine, in g.
constexpr float kHoldBrakeG = 0.5f;
constexpr float kCoastBrakeG = 0.06f;
}  // namespace

void VehicleController::describe(engine::ClassBuilder<VehicleController>& c) {
    c.field("controlEnabled", &VehicleController::controlEnabled)
        .field("steeringWheelInput", &VehicleController::steeringWheelInput)
        .field("tiltInput", &VehicleController::tiltInput)
        .field("distanceTravelled", &VehicleController::distanceTravelled)
        .field("currentGear", &VehicleController::currentGear)
        .field("speed", &VehicleController::speed)
        .field("controlButtons", &VehicleController::controlButtons)
        .field("steeringWheelTouched", &VehicleController::steeringWheelTouched)
        .field("throttleInput", &VehicleController::throttleInput)
        .field("brakeInput", &VehicleController::brakeInput)
        .field("steerInput", &VehicleController::steerInput)
        .field("handbrakeInput", &VehicleController::handbrakeInput)
        .field("externalInput", &VehicleController::externalInput)
        .field("steeringWheel", &VehicleController::steeringWheel)
        .field("engineSound", &VehicleController::engineSound)
        .computed("gearChanging", [](const VehicleController& v) { return v.gearChanging(); })
        .computed("engineSoundMuted", [](const VehicleController& v) { return v.engineSoundMuted(); })
        .op("setEngineSoundMuted", &VehicleController::setEngineSoundMuted);
}

PARKING_REGISTER_CLASS(VehicleController);

VehicleController::VehicleController() = default;

VehicleController::~VehicleController() = default;

// A missing Rigidbody is not remembered: body_ stays empty and the next call looks again, so one
// added later is found.
engine::Rigidbody* VehicleController::body() const {
    // Looked up once and kept: the fixed step asks for it several times.
    if (!body_) body_ = getComponent<engine::Rigidbody>();
    return body_.get();
}

std::array<engine::Vec3, 4> VehicleController::footprint() const {
    const float x = tuning.bodySize.x / 2, z = tuning.bodySize.z / 2;
    const engine::Transform& t = transform();
    return {t.transformPoint({-x, 0, z}), t.transformPoint({x, 0, z}), t.transformPoint({x, 0, -z}),
            t.transformPoint({-x, 0, -z})};
}

float VehicleController::forwardSpeed() const {
    engine::Rigidbody* rb = body();
    // The dot product keeps only motion along the nose: sliding sideways reads as zero, rolling
    // backwards as negative.
    return rb ? glm::dot(rb->velocity(), transform().forward()) : 0.0f;
}

void VehicleController::setEngineSoundMuted(bool muted) {
    // Remembered even when there is no source yet; start() and updateSound() apply it later.
    soundMuted_ = muted;
    if (engineSound) engineSound->mute = muted;
}

void VehicleController::applyControlScheme() {
    const std::optional<SteeringInput> input = levelLink(engine()).steeringInput();
    // Without a stored choice the switches keep the values they already have.
    if (!input) return;
    switch (*input) {
        case SteeringInput::Wheel:
            steeringWheelInput = true;
            break;
        case SteeringInput::TouchButtons:
            steeringWheelInput = false;
            tiltInput = false;
            break;
        case SteeringInput::Tilt:
            steeringWheelInput = false;
            tiltInput = true;
            break;
    }
}

void VehicleController::start() {
    applyControlScheme();
    // This sets the step of the engine's clock, 50 steps per second, and so reaches beyond this
    // vehicle.
    engine().clock().fixedDeltaTime = 0.02f;
    if (engine::Rigidbody* rb = body()) {
        rb->maxAngularVelocity = 5.0f;
        // Bullet's default sleep speeds would put a slowly rolling vehicle to sleep.
        rb->sleepLinearSpeed = 0.1f;
        rb->sleepAngularSpeed = 0.1f;
    } else {
        engine::log("VehicleController on " + gameObject().name() + " has no Rigidbody and cannot drive");
    }
    gearbox_.reset();
    if (!engineSound) engineSound = gameObject().addComponent<engine::AudioSource>();
    if (!engineSound->clip) engineSound->clip = engineHumClip();
    engineSound->loop = true;
    engineSound->mute = soundMuted_;
    engineSound->play();
}

// Returns whether there is a vehicle to drive. Without a Bullet body the old RaycastVehicle is
// dropped, and the fixed step then does nothing.
bool VehicleController::ensureVehicle() {
    engine::Rigidbody* rb = body();
    if (!rb || !rb->bulletBody()) {
        vehicle_.reset();
        return false;
    }
    // A different Bullet body means the existing RaycastVehicle was made for another chassis, so
    // it is built anew with the present tuning.
    if (!vehicle_ || vehicle_->chassis() != rb->bulletBody())
        vehicle_ = std::make_unique<RaycastVehicle>(engine().service<engine::PhysicsWorld>(), *rb, tuning);
    return true;
}

void VehicleController::fixedUpdate() {
    if (!ensureVehicle()) return;
    if (!externalInput) readControls();
    const float dt = engine().clock().fixedDeltaTime;
    drive(dt);
    // Comes after drive(), so that the update works with the steering, force and brakes set for
    // this same step.
    vehicle_->update(dt);
}

void VehicleController::readControls() {
    engine::Input& input = engine().input();
    DriverControls controls;
    controls.keys = &input;
    controls.keySteer = keySteering_.value();
    for (size_t i = 0; i < controlButtons.size(); ++i) controls.buttons[i] = controlButtons[i].get();
    controls.wheel = steeringWheel.get();
    controls.steeringWheelInput = steeringWheelInput;
    controls.tiltInput = tiltInput;
    controls.tilt = input.acceleration().x;
    controls.reverseGear = levelLink(engine()).reverseGear();
    controls.gearChanging = gearChanging();
    DriverInput in = readDriverInput(controls);
    throttleInput = in.throttle;
    brakeInput = in.brake;
    steerInput = in.steer;
    handbrakeInput = in.handbrake;
}

// Uses the speed last stored by drive(), in km/h like topSpeed. A standing bus gets its full 32
// degrees, one at 70 km/h gets 32 times highSpeedSteering, and speeds between are interpolated.
float VehicleController::steeringLockNow() const {
    // Less lock at speed: a full-lock flick at top speed must not roll the vehicle.
    return tuning.steeringLock * engine::lerp(1.0f, tuning.highSpeedSteering, speed / tuning.topSpeed);
}

void VehicleController::drive(float dt) {
    const float v = forwardSpeed();
    // The factor 3.6 turns m/s into km/h. Driving backwards counts as well: at -10 m/s speed is
    // 36, and a step of 0.02 seconds adds 0.2 metres to the distance.
    speed = std::abs(v) * 3.6f;
    distanceTravelled += std::abs(v) * dt;
    // With the controls off: no drive, handbrake on, wheels straight.
    const bool on = controlEnabled;
    // Only this step's copy is overridden; the public inputs keep what was read or written into
    // them.
    const DriverInput in{on ? throttleInput : 0.0f, on ? brakeInput : 0.0f, on ? steerInput : 0.0f,
                         on ? handbrakeInput : 1.0f};
    applyPedals(in, dt);
    const float wanted = in.steer * steeringLockNow();
    // The wheels turn at a limited rate: a bus at 90 degrees per second moves at most 1.8 degrees
    // in a 0.02 second step.
    steerAngle_ = engine::moveTowards(steerAngle_, wanted, tuning.steeringSpeed * dt);
    vehicle_->setSteering(steerAngle_);
    // A sleeping body would not respond to the forces, so a pressed pedal or unfinished steering
    // wakes it. With pedals released and wheels settled straight nothing here does, and the
    // vehicle may fall asleep.
    if (in.throttle > 0.0f || in.brake > 0.0f || steerAngle_ != wanted || wanted != 0.0f) body()->wakeUp();
}

void VehicleController::applyPedals(const DriverInput& in, float dt) {
    // Direction changes only near standstill, with one pedal pressed and the other released. A
    // brake held from 30 km/h therefore slows the vehicle to below 1 km/h, then sets reversing_,
    // and from there the same pedal drives backwards. With both pedals down, or neither, the
    // direction stays as it was.
    if (speed < kStandingKmh) {
        if (!reversing_ && in.brake > kPedalDown && in.throttle < kPedalDown) reversing_ = true;
        if (reversing_ && in.throttle > kPedalDown && in.brake < kPedalDown) reversing_ = false;
    }
    // The pedals swap roles in reverse: brake 1 and throttle 0 become drivePedal 1 and stopPedal
    // 0.
    const float drivePedal = reversing_ ? in.brake : in.throttle;
    const float stopPedal = reversing_ ? in.throttle : in.brake;
    braking_ = stopPedal > kPedalDown;
    // In reverse the gearbox is given a released pedal, its gear is replaced by -1, and its drive
    // factor is left out of the force below.
    gearbox_.update(speed, reversing_ ? 0.0f : drivePedal, dt);
    currentGear = reversing_ ? -1 : gearbox_.gear();

    const float top = reversing_ ? tuning.reverseTopSpeed : tuning.topSpeed;
    // Drive fades out over the last 3 km/h instead of cutting off. For a bus with a top speed of
    // 70, 68.5 km/h leaves half the force and 70 or more leaves none.
    const float limiter = engine::clamp01((top - speed) / 3.0f);
    float force = drivePedal * tuning.engineForce * (reversing_ ? 1.0f : gearbox_.driveFactor()) * limiter;
    if (in.handbrake > 0.5f) force = 0.0f;
    vehicle_->setDriveForce((reversing_ ? -force : force) / 2.0f);

    float brakeForce = stopPedal * tuning.brakeForce;
    // With the drive pedal up there is a least brake force even if nobody brakes. For the 9000 kg
    // bus it is 9000 * 9.81 * 0.5 = 44145 N below 3 km/h and 9000 * 9.81 * 0.06 = about 5297 N
    // above. Taking the larger value keeps a hard press of the pedal at full effect.
    if (drivePedal < kPedalDown) {
        const float g = speed < kStandingKmh * 3.0f ? kHoldBrakeG : kCoastBrakeG;
        brakeForce = std::max(brakeForce, tuning.mass * kGravity * g);
    }
    vehicle_->setBrakes(brakeForce, in.handbrake * tuning.handbrakeForce, engine().clock().fixedDeltaTime);
}

void VehicleController::update() {
    steerByKeys();
    steeringWheelTouched = steeringWheel && steeringWheel->touched();
    updateWheelVisuals();
    updateSound();
}

// Every frame rather than every physics step, so that a tap shorter than a step still counts.
void VehicleController::steerByKeys() {
    // When the keys must not steer, empty keys are fed in rather than skipping the step, so a key
    // held at that moment does not stay in force.
    const SteerKeys keys = controlEnabled && !externalInput ? readSteerKeys(engine().input()) : SteerKeys{};
    keySteering_.step(keys.held, keys.pressed, engine().clock().deltaTime);
    if (SteeringWheel* wheel = steeringWheel.get()) wheel->showSteering(keySteering_.value());
}

void VehicleController::updateWheelVisuals() {
    // Before the first fixed step and after onDisable() there is no vehicle, and the wheel objects
    // keep their last pose.
    if (!vehicle_) return;
    for (size_t w = 0; w < kWheelCount; ++w) {
        engine::GameObject* wheel = wheelVisuals[w].get();
        if (!wheel) continue;
        WheelPose pose = vehicle_->wheelPose(w);
        wheel->transform().setLocalPosition(pose.center);
        // The right-hand factor acts first: the wheel spins about its own axle, then axle and
        // wheel turn together about the vertical. Swapped, a steered wheel would spin about the
        // wrong axis. pose.steering is converted from degrees, while pose.spin goes in as radians.
        wheel->transform().setLocalRotation(glm::angleAxis(glm::radians(pose.steering), engine::kUp) *
                                            glm::angleAxis(pose.spin, engine::kRight));
    }
}

void VehicleController::updateSound() {
    engine::AudioSource* source = engineSound.get();
    if (!source) return;
    source->pitch = enginePitch(gearbox_.engineRpm(), tuning);
    source->mute = soundMuted_;
    // Starts a stopped hum again, but leaves a disabled or inactive source alone instead of asking
    // it to play every frame.
    if (!source->isPlaying() && source->isActiveAndEnabled()) source->play();
}

void VehicleController::onDisable() {
    // ensureVehicle() builds a new one in the next fixed step that runs.
    vehicle_.reset();
}

}  // namespace vehicle
