#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace vehicle {

/// The kinds of vehicle, numbered as the stored vehicle index.
enum class VehicleKind { Car = 0, Bus = 1, Truck = 2 };

/// Everything that makes a car drive like a car and a bus like a bus. SI units unless named otherwise.
struct VehicleTuning {
    /// Which vehicle this is.
    VehicleKind kind = VehicleKind::Car;
    /// Kilograms.
    float mass = 1200.0f;
    /// Chassis box: width, height, length.
    engine::Vec3 bodySize{1.8f, 0.8f, 4.2f};
    /// Height of the chassis box's bottom above the ground.
    float bodyClearance = 0.35f;
    /// Front to rear axle.
    float wheelbase = 2.6f;
    /// Left to right wheel centres.
    float track = 1.6f;
    /// Tyre radius and width.
    float wheelRadius = 0.34f;
    float wheelWidth = 0.25f;
    /// Centre of mass above the ground; low enough that a full-lock turn cannot tip the vehicle.
    float centerOfMassHeight = 0.35f;

    /// Spring length without load.
    float suspensionRestLength = 0.3f;
    /// How far the wheel may move either way from rest.
    float suspensionTravel = 0.2f;
    /// Spring rate per kilogram of chassis (Bullet's convention), 1/s².
    float suspensionStiffness = 30.0f;
    /// Damping per kilogram while the spring closes.
    float suspensionCompression = 3.0f;
    /// Damping per kilogram while the spring opens.
    float suspensionRelaxation = 4.0f;
    /// Newtons per wheel; scales with mass, or heavy vehicles sink onto their chassis.
    float maxSuspensionForce = 0.0f;
    /// Tyre grip (Bullet's friction slip).
    float frictionSlip = 1.6f;
    /// How much of the cornering force rolls the body, 0..1.
    float rollInfluence = 0.05f;

    /// Degrees of front-wheel turn at full lock.
    float steeringLock = 35.0f;
    /// Degrees per second the front wheels turn.
    float steeringSpeed = 150.0f;
    /// Share of the lock left at top speed.
    float highSpeedSteering = 0.45f;

    /// Newtons at the driven wheels in first gear.
    float engineForce = 4800.0f;
    /// Newtons of all wheels' brakes.
    float brakeForce = 12000.0f;
    /// Newtons of the rear wheels' handbrake.
    float handbrakeForce = 9000.0f;
    /// km/h forwards.
    float topSpeed = 90.0f;
    /// km/h backwards.
    float reverseTopSpeed = 20.0f;
    /// Gear ratios from first gear; the top gear reaches the red line at top speed.
    std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.9f};
    /// Engine revs standing and at most.
    float idleRpm = 900.0f;
    float redlineRpm = 6200.0f;
    /// Seconds without drive while the gearbox changes gear.
    float gearChangeTime = 0.3f;

    /// Factories for each kind.
    static VehicleTuning car();
    /// Heavy, long and slow to turn.
    static VehicleTuning bus();
    /// Heavier still, a little shorter than the bus.
    static VehicleTuning truck();
    /// The factory of a kind.
    static VehicleTuning forKind(VehicleKind kind);
};

}  // namespace vehicle
