#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace vehicle {

/// The kinds of vehicle, numbered as the stored vehicle index.
enum class VehicleKind { Car = 0, Bus = 1, Truck = 2 };

/// Everything that makes a car drive like a car and a bus like a bus. SI units unless named otherwise.
struct VehicleTuning {
    VehicleKind kind = VehicleKind::Car;
    /// Kilograms.
    float mass = 1200.0f;
    /// Chassis box (width, height, length) and the height of its bottom above the ground.
    engine::Vec3 bodySize{1.8f, 0.8f, 4.2f};
    float bodyClearance = 0.35f;
    /// Front to rear axle, and left to right wheel centres.
    float wheelbase = 2.6f;
    float track = 1.6f;
    float wheelRadius = 0.34f;
    float wheelWidth = 0.25f;
    /// Centre of mass above the ground; low enough that a full-lock turn cannot tip the vehicle.
    float centerOfMassHeight = 0.35f;

    float suspensionRestLength = 0.3f;
    /// How far the wheel may move either way from rest.
    float suspensionTravel = 0.2f;
    /// Spring rate per kilogram of chassis (Bullet's convention), 1/s².
    float suspensionStiffness = 30.0f;
    /// Damping per kilogram while the spring closes and opens.
    float suspensionCompression = 3.0f;
    float suspensionRelaxation = 4.0f;
    /// Newtons per wheel; scales with mass, or heavy vehicles sink onto their chassis.
    float maxSuspensionForce = 0.0f;
    /// Tyre grip (Bullet's friction slip) and how much of the cornering force rolls the body (0..1).
    float frictionSlip = 1.6f;
    float rollInfluence = 0.05f;

    /// Degrees of front-wheel turn at full lock, how fast the wheels get there, and the share of the lock
    /// left at top speed.
    float steeringLock = 35.0f;
    float steeringSpeed = 150.0f;
    float highSpeedSteering = 0.45f;

    /// Newtons at the driven wheels in first gear, all wheels' brakes, and the rear wheels' handbrake.
    float engineForce = 4800.0f;
    float brakeForce = 12000.0f;
    float handbrakeForce = 9000.0f;
    /// km/h.
    float topSpeed = 90.0f;
    float reverseTopSpeed = 20.0f;
    std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.9f};
    float idleRpm = 900.0f;
    float redlineRpm = 6200.0f;
    /// Seconds without drive while the gearbox changes gear.
    float gearChangeTime = 0.3f;

    static VehicleTuning car();
    static VehicleTuning bus();
    static VehicleTuning truck();
    static VehicleTuning forKind(VehicleKind kind);
};

}  // namespace vehicle
