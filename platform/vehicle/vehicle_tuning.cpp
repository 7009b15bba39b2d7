/*
 * Supplies the driving figures for car, bus and truck. The car keeps the struct's defaults, the
 * bus overrides them, and the truck starts from the bus; the suspension cap is derived from the
 * mass at the end of each.
 */
#include "platform/vehicle/vehicle_tuning.h"

namespace vehicle {
namespace {
constexpr float kGravity = 9.81f;

// Springs hold the vehicle's weight with room to spare for bumps; the share of the weight per wheel is
// what Bullet's per-wheel cap has to allow.
void scaleSuspensionForce(VehicleTuning& t) {
    // Needs the final mass. Each wheel may carry one and a half times the whole weight: for the
    // bus 9000 * 9.81 * 1.5 = 132435 N.
    t.maxSuspensionForce = t.mass * kGravity * 1.5f;
}
}  // namespace

VehicleTuning VehicleTuning::car() {
    VehicleTuning t;
    scaleSuspensionForce(t);
    return t;
}

VehicleTuning VehicleTuning::bus() {
    VehicleTuning t;
    t.kind = VehicleKind::Bus;
    t.mass = 9000.0f;
    t.bodySize = {2.5f, 2.6f, 10.0f};
    t.bodyClearance = 0.45f;
    t.wheelbase = 5.6f;
    t.track = 2.1f;
    t.wheelRadius = 0.5f;
    t.wheelWidth = 0.35f;
    t.centerOfMassHeight = 0.55f;
    t.suspensionRestLength = 0.35f;
    t.suspensionStiffness = 26.0f;
    t.steeringLock = 32.0f;
    t.steeringSpeed = 90.0f;
    t.engineForce = 16000.0f;
    t.brakeForce = 70000.0f;
    t.handbrakeForce = 55000.0f;
    t.topSpeed = 70.0f;
    t.reverseTopSpeed = 15.0f;
    t.gearRatios = {4.0f, 2.6f, 1.7f, 1.2f, 0.9f};
    t.idleRpm = 600.0f;
    t.redlineRpm = 2800.0f;
    t.gearChangeTime = 0.35f;
    scaleSuspensionForce(t);
    return t;
}

VehicleTuning VehicleTuning::truck() {
    // What is not set below stays as in the bus, such as the clearance of 0.45 and the reverse top
    // speed of 15, so a change to bus() can alter the truck too.
    VehicleTuning t = bus();
    t.kind = VehicleKind::Truck;
    t.mass = 11000.0f;
    t.bodySize = {2.5f, 2.9f, 8.6f};
    t.wheelbase = 5.0f;
    t.track = 2.0f;
    t.wheelRadius = 0.52f;
    t.centerOfMassHeight = 0.6f;
    t.steeringLock = 30.0f;
    t.engineForce = 17000.0f;
    t.brakeForce = 85000.0f;
    t.handbrakeForce = 65000.0f;
    t.topSpeed = 65.0f;
    t.gearRatios = {4.4f, 2.9f, 1.9f, 1.3f, 1.0f};
    // Repeated because bus() derived the cap from its own 9000 kg; with 11000 kg it becomes 161865
    // N.
    scaleSuspensionForce(t);
    return t;
}

VehicleTuning VehicleTuning::forKind(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::Bus:
            return bus();
        case VehicleKind::Truck:
            return truck();
        case VehicleKind::Car:
            break;
    }
    return car();
}

}  // namespace vehicle
