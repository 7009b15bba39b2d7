#pragma once

#include "platform/vehicle/vehicle_tuning.h"

namespace vehicle {

/// An automatic gearbox: picks the gear from road speed, with a short pause without drive at each change.
class Gearbox {
public:
    /// Reads the tuning it is given, which must outlive it.
    explicit Gearbox(const VehicleTuning& tuning) : tuning_(&tuning) {}

    /// Advances by `dt` at a road speed in km/h (absolute) and throttle 0..1.
    void update(float speedKmh, float throttle, float dt);
    /// 1 is first gear.
    int gear() const { return gear_; }
    /// A change is under way: no drive.
    bool changing() const { return changeLeft_ > 0.0f; }
    /// Share of the first-gear force that the current gear gives, 0 while changing.
    float driveFactor() const;
    /// Engine revolutions per minute now.
    float engineRpm() const { return rpm_; }
    /// Engine revs at a road speed in a gear.
    float rpmAt(float speedKmh, int gear) const;
    /// Back to first gear at idle.
    void reset();

private:
    const VehicleTuning* tuning_;
    int gear_ = 1;
    float changeLeft_ = 0.0f;
    float rpm_ = 0.0f;
};

}  // namespace vehicle
