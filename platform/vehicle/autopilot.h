#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class BoxCollider;
class Engine;
}  // namespace engine

namespace vehicle {

class VehicleController;

/// A parking spot: a box about `center` with `halfExtents`, turned by `yaw` degrees about Y.
struct TargetBox {
    /// Middle of the box, world space.
    engine::Vec3 center{0, 0, 0};
    /// Half width, height and length.
    engine::Vec3 halfExtents{1.5f, 2.0f, 3.0f};
    /// Degrees the box's length is turned from +Z toward +X.
    float yaw = 0.0f;
    /// The point in the box's own frame.
    engine::Vec3 toLocal(engine::Vec3 world) const;
    /// The point lies inside the box.
    bool contains(engine::Vec3 world) const;
};

/// The box a trigger volume stands on: about its object's place on the ground, turned by its heading, the
/// collider's size.
TargetBox targetBoxOf(const engine::BoxCollider& area);

/// Distance between two points on the ground plane, metres.
float flatDistance(engine::Vec3 a, engine::Vec3 b);

/// How many corners of the vehicle's footprint lie inside the box.
int cornersInside(const VehicleController& vehicle, const TargetBox& box);
/// Every corner of the vehicle's footprint lies inside the box.
bool standsInside(const VehicleController& vehicle, const TargetBox& box);

/// How a drive to a parking spot ended.
struct AutopilotResult {
    /// Standing inside the box with the whole body.
    bool parked = false;
    /// Gave up or ran out of time.
    bool failed = false;
    /// Game seconds taken.
    float seconds = 0.0f;
    /// Where the vehicle stood at the end.
    engine::Vec3 finalPosition{0, 0, 0};
    /// From the vehicle to the middle of the box at the end, metres.
    float distanceToTarget = 0.0f;
};

/// Drives a vehicle along way-points into a target box through the vehicle's ordinary inputs: slows for turns
/// and for the stop, backs out when stuck. Holds the vehicle's external-input flag while it lives.
class Autopilot {
public:
    /// Takes the vehicle over; the way-points lead from where it stands toward the box.
    Autopilot(VehicleController& vehicle, std::vector<engine::Vec3> waypoints, TargetBox box);
    /// Gives the vehicle back to its driver.
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    /// One frame of driving, by the scaled frame time.
    void step();
    /// Standing still with the whole body inside the box.
    bool parked() const { return parked_; }
    /// Gave up: overturned, or stuck after several tries.
    bool failed() const { return failed_; }
    /// Index of the way-point aimed at; the box comes after the last.
    size_t nextWaypoint() const { return next_; }

private:
    void advance(engine::Vec3 position);
    engine::Vec3 segmentStart() const;
    engine::Vec3 aimPoint(engine::Vec3 position, float lookahead) const;
    float wantedSpeed(engine::Vec3 position) const;
    void steerTowards(engine::Vec3 aim, engine::Vec3 position);
    void holdSpeed(float wantedKmh);
    void watchForStuck(float wantedKmh, float dt);
    void watchForSkew(float wantedKmh, bool inside, float dt);
    void hold();

    engine::Ref<VehicleController> vehicle_;
    std::vector<engine::Vec3> path_;
    TargetBox box_;
    engine::Vec3 start_{0, 0, 0};
    size_t next_ = 0;
    bool parked_ = false;
    bool failed_ = false;
    float stuckTime_ = 0.0f;
    float backingLeft_ = 0.0f;
    float backingSteer_ = 0.0f;
    float backingKmh_ = 0.0f;
    int tries_ = 0;
    float skewTime_ = 0.0f;
    float stillTime_ = 0.0f;
};

/// Steps the engine frame by frame while the autopilot drives, until parked, failed or out of time.
AutopilotResult driveToPark(engine::Engine& engine, VehicleController& vehicle,
                            std::vector<engine::Vec3> waypoints, TargetBox box, float timeLimitSeconds,
                            float frameTime = 1.0f / 60.0f);

}  // namespace vehicle
