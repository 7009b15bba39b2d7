#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/vehicle/autopilot.h"

namespace vehicle {

class VehicleController;

/// Backs a vehicle along way-points on its brake pedal (which drives backwards once it stands), the tail
/// steered towards each point in turn, and stops it with its whole body in the target box. Holds the
/// vehicle's external-input flag while it lives.
class Reverser {
public:
    /// Takes the vehicle over; the last way-point is the middle of the box.
    Reverser(VehicleController& vehicle, std::vector<engine::Vec3> waypoints, TargetBox box);
    /// Gives the vehicle back to its driver.
    ~Reverser();
    Reverser(const Reverser&) = delete;
    Reverser& operator=(const Reverser&) = delete;

    /// One frame of backing.
    void step();
    /// Standing still with the whole body inside the box.
    bool parked() const { return parked_; }

private:
    bool reachedLast(engine::Vec3 position) const;
    engine::Vec3 aimPoint(engine::Vec3 from, float lookahead);

    engine::Ref<VehicleController> vehicle_;
    std::vector<engine::Vec3> points_;
    TargetBox box_;
    engine::Vec3 start_{0, 0, 0};
    size_t next_ = 0;
    bool stopping_ = false;
    bool parked_ = false;
    float stillTime_ = 0.0f;
};

}  // namespace vehicle
