#include "platform/vehicle/autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/vehicle/vehicle_controller.h"

namespace vehicle {

float flatDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

namespace {
using engine::Vec3;

// A way-point counts as reached this close, metres.
constexpr float kReach = 2.5f;
// Decelerations planned for the stop and for corners, m/s².
constexpr float kStopDecel = 1.2f;
constexpr float kCornerDecel = 1.5f;
// The last stretch before the box runs straight along it, this far beyond the vehicle's wheelbase, metres.
constexpr float kLeadIn = 1.5f;
// km/h through a right-angle corner, and the slowest crawl while the spot is still ahead.
constexpr float kCornerSpeed = 9.0f;
constexpr float kCrawlSpeed = 3.0f;
// km/h from the point straight out from the box onwards.
constexpr float kApproachSpeed = 6.0f;
// The approach speed holds this close to that point, metres.
constexpr float kApproachReach = 6.0f;
// Stuck: pushing for this long without moving; then back out for a while, a few times at most.
constexpr float kStuckSeconds = 2.5f;
constexpr float kBackOutSeconds = 1.6f;
constexpr int kMaxTries = 3;
// Standing skewed at the box this long starts a new try, backing for a while.
constexpr float kSkewSeconds = 0.5f;
constexpr float kRealignSeconds = 3.0f;
constexpr float kRealignKmh = 3.5f;

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}
float kmh(float metresPerSecond) {
    return metresPerSecond * 3.6f;
}
float metresPerSecond(float kmhSpeed) {
    return kmhSpeed / 3.6f;
}

// Angle in degrees between two directions on the ground.
float turnAngle(Vec3 a, Vec3 b) {
    a = flat(a), b = flat(b);
    if (glm::length(a) < 1e-4f || glm::length(b) < 1e-4f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}
}  // namespace

Vec3 TargetBox::toLocal(Vec3 world) const {
    return glm::angleAxis(glm::radians(-yaw), engine::kUp) * (world - center);
}

bool TargetBox::contains(Vec3 world) const {
    Vec3 local = glm::abs(toLocal(world));
    return local.x <= halfExtents.x && local.y <= halfExtents.y && local.z <= halfExtents.z;
}

TargetBox targetBoxOf(const engine::BoxCollider& area) {
    const engine::Transform& t = area.transform();
    return {t.position(), area.size * 0.5f, t.eulerAngles().y};
}

int cornersInside(const VehicleController& vehicle, const TargetBox& box) {
    const std::array<Vec3, 4> corners = vehicle.footprint();
    return static_cast<int>(
        std::count_if(corners.begin(), corners.end(), [&](Vec3 c) { return box.contains(c); }));
}

bool standsInside(const VehicleController& vehicle, const TargetBox& box) {
    return cornersInside(vehicle, box) == 4;
}

Autopilot::Autopilot(VehicleController& vehicle, std::vector<Vec3> waypoints, TargetBox box)
    : vehicle_(&vehicle), path_(std::move(waypoints)), box_(box), start_(vehicle.transform().position()) {
    // The vehicle comes in lined up with the box: the way-points near its mouth give way to one point
    // straight out from it.
    const float lead = box.halfExtents.z + vehicle.tuning.wheelbase + kLeadIn;
    const auto nearMouth = [&](Vec3 p) {
        const Vec3 local = box.toLocal(p);
        return local.z > -lead && std::abs(local.x) < lead;
    };
    while (!path_.empty() && nearMouth(path_.back())) path_.pop_back();
    const Vec3 along = glm::angleAxis(glm::radians(box.yaw), engine::kUp) * engine::kForward;
    path_.push_back(box.center - along * lead);
    path_.push_back(box.center);
    vehicle.externalInput = true;
}

Autopilot::~Autopilot() {
    if (VehicleController* v = vehicle_.get()) {
        v->externalInput = false;
        v->throttleInput = v->brakeInput = v->steerInput = v->handbrakeInput = 0.0f;
    }
}

Vec3 Autopilot::segmentStart() const {
    return next_ == 0 ? start_ : path_[next_ - 1];
}

void Autopilot::advance(Vec3 position) {
    while (next_ + 1 < path_.size()) {
        Vec3 from = flat(segmentStart()), to = flat(path_[next_]), along = to - from;
        float t = glm::dot(flat(position) - from, along) / std::max(glm::dot(along, along), 1e-4f);
        if (t < 1.0f && flatDistance(position, path_[next_]) > kReach) break;
        ++next_;
    }
}

// The point `lookahead` metres on along the path from the vehicle's place on its segment; past the end it
// runs on along the last leg, so the vehicle keeps to that line rather than turning onto the end point.
Vec3 Autopilot::aimPoint(Vec3 position, float lookahead) const {
    Vec3 from = flat(segmentStart()), to = flat(path_[next_]), along = to - from;
    float t = std::clamp(glm::dot(flat(position) - from, along) / std::max(glm::dot(along, along), 1e-4f),
                         0.0f, 1.0f);
    Vec3 point = from + along * t;
    for (size_t i = next_; i < path_.size(); ++i) {
        Vec3 end = flat(path_[i]);
        float left = glm::length(end - point);
        if (left >= lookahead) return point + (end - point) / left * lookahead;
        lookahead -= left;
        point = end;
    }
    const Vec3 lastLeg = flat(path_.back()) - flat(path_.size() > 1 ? path_[path_.size() - 2] : start_);
    const float legLength = glm::length(lastLeg);
    return legLength > 1e-3f ? point + lastLeg / legLength * lookahead : point;
}

float Autopilot::wantedSpeed(Vec3 position) const {
    const VehicleTuning& t = vehicle_->tuning;
    float wanted = std::min(25.0f, t.topSpeed * 0.4f);
    float ahead = flatDistance(position, path_[next_]);
    for (size_t i = next_; i + 1 < path_.size(); ++i) {
        Vec3 in = path_[i] - (i == 0 ? start_ : path_[i - 1]), out = path_[i + 1] - path_[i];
        float corner = engine::lerp(wanted, kCornerSpeed, turnAngle(in, out) / 90.0f);
        if (i + 2 == path_.size()) corner = std::min(corner, kApproachSpeed);
        float mps = metresPerSecond(corner);
        wanted = std::min(wanted, kmh(std::sqrt(mps * mps + 2.0f * kCornerDecel * ahead)));
        ahead += flatDistance(path_[i], path_[i + 1]);
    }
    // `ahead` is now the way left to the middle of the box.
    Vec3 finalLeg = flat(path_.back() - (path_.size() > 1 ? path_[path_.size() - 2] : start_));
    bool passed = next_ + 1 == path_.size() && glm::dot(flat(path_.back() - position), finalLeg) < 0.0f;
    if (passed) return 0.0f;
    if (next_ + 2 >= path_.size() && flatDistance(position, path_[path_.size() - 2]) < kApproachReach)
        wanted = std::min(wanted, kApproachSpeed);
    float stop = kmh(std::sqrt(2.0f * kStopDecel * std::max(0.0f, ahead - 0.3f)));
    if (ahead > 0.6f) stop = std::max(stop, kCrawlSpeed);
    return std::min(wanted, stop);
}

void Autopilot::steerTowards(Vec3 aim, Vec3 position) {
    VehicleController& v = *vehicle_;
    Vec3 local = glm::inverse(v.transform().rotation()) * (aim - position);
    float alpha = std::atan2(local.x, local.z);
    float distance = std::max(glm::length(Vec3(local.x, 0, local.z)), 1.0f);
    // Pure pursuit: the wheel angle whose arc passes through the aim point.
    float wheelAngle = glm::degrees(std::atan(2.0f * v.tuning.wheelbase * std::sin(alpha) / distance));
    v.steerInput = std::clamp(wheelAngle / v.steeringLockNow(), -1.0f, 1.0f);
}

void Autopilot::holdSpeed(float wantedKmh) {
    VehicleController& v = *vehicle_;
    const float current = kmh(v.forwardSpeed());
    v.handbrakeInput = 0.0f;
    if (wantedKmh < 0.5f) {
        v.throttleInput = 0.0f;
        v.brakeInput = current > 0.8f ? 1.0f : 0.0f;
        v.handbrakeInput = current > 0.8f ? 0.0f : 1.0f;
        return;
    }
    const float error = wantedKmh - current;
    v.throttleInput = error > 0.0f ? std::clamp(0.25f + error * 0.12f, 0.0f, 1.0f) : 0.0f;
    v.brakeInput = error < -2.0f ? std::clamp(-error * 0.08f, 0.0f, 1.0f) : 0.0f;
}

void Autopilot::watchForStuck(float wantedKmh, float dt) {
    VehicleController& v = *vehicle_;
    const bool pushing = wantedKmh > kCrawlSpeed && v.throttleInput > 0.2f && v.speed < 1.0f;
    stuckTime_ = pushing ? stuckTime_ + dt : 0.0f;
    if (stuckTime_ < kStuckSeconds) return;
    stuckTime_ = 0.0f;
    if (++tries_ > kMaxTries) {
        failed_ = true;
        return;
    }
    backingLeft_ = kBackOutSeconds;
    backingSteer_ = -v.steerInput;
    backingKmh_ = v.tuning.reverseTopSpeed;
}

void Autopilot::hold() {
    VehicleController& v = *vehicle_;
    v.throttleInput = v.brakeInput = v.steerInput = 0.0f;
    v.handbrakeInput = 1.0f;
}

void Autopilot::step() {
    VehicleController* v = vehicle_.get();
    if (!v) {
        failed_ = true;
        return;
    }
    if (parked_ || failed_) return hold();
    const float dt = v->engine().clock().deltaTime;
    if (dt <= 0.0f) return;
    const engine::Transform& t = v->transform();
    const Vec3 position = t.position();
    if (t.up().y < 0.3f) {
        failed_ = true;
        return hold();
    }
    if (backingLeft_ > 0.0f) {
        // Backing out: the brake pedal drives backwards once the vehicle stands.
        backingLeft_ -= dt;
        v->throttleInput = v->handbrakeInput = 0.0f;
        v->brakeInput = v->speed < backingKmh_ ? 1.0f : 0.0f;
        v->steerInput = backingSteer_;
        return;
    }
    advance(position);
    // On the last leg it looks closer ahead, to run into the box along its middle.
    // Elsewhere at least as far as its tightest turn's radius, so that a long vehicle starts a corner early
    // enough to come round it instead of swinging wide.
    const float tightestTurn = v->tuning.wheelbase / std::tan(glm::radians(v->tuning.steeringLock));
    const float nearest = next_ + 1 == path_.size() ? v->tuning.wheelbase : std::max(4.0f, tightestTurn);
    const float lookahead = std::clamp(v->speed / 3.6f * 1.2f + 0.6f * v->tuning.wheelbase, nearest, 14.0f);
    steerTowards(aimPoint(position, lookahead), position);
    const float wanted = wantedSpeed(position);
    holdSpeed(wanted);
    watchForStuck(wanted, dt);

    const bool inside = standsInside(*v, box_);
    stillTime_ = inside && v->speed < 0.5f ? stillTime_ + dt : 0.0f;
    if (stillTime_ > 0.3f) parked_ = true;
    watchForSkew(wanted, inside, dt);
}

// Stopped at the box but not wholly in it (in at an angle): back out turning towards the box's heading and
// come in again, as a driver would.
void Autopilot::watchForSkew(float wantedKmh, bool inside, float dt) {
    VehicleController& v = *vehicle_;
    const bool skewed = wantedKmh < 0.5f && !inside && v.speed < 0.5f;
    skewTime_ = skewed ? skewTime_ + dt : 0.0f;
    if (skewTime_ < kSkewSeconds) return;
    skewTime_ = 0.0f;
    if (++tries_ > kMaxTries) {
        failed_ = true;
        return;
    }
    // Backing slowly with the wheels turned left swings the nose right: steer against the turn still wanted.
    const float turn = engine::deltaAngle(v.transform().eulerAngles().y, box_.yaw);
    backingLeft_ = kRealignSeconds;
    backingSteer_ = std::clamp(-turn / 40.0f, -1.0f, 1.0f);
    backingKmh_ = kRealignKmh;
}

AutopilotResult driveToPark(engine::Engine& engine, VehicleController& vehicle, std::vector<Vec3> waypoints,
                            TargetBox box, float timeLimitSeconds, float frameTime) {
    Autopilot pilot(vehicle, std::move(waypoints), box);
    const double started = engine.clock().time;
    // Counted in frames, so a frozen clock cannot keep the loop going for ever.
    const long frames = static_cast<long>(std::ceil(timeLimitSeconds / std::max(frameTime, 1e-4f)));
    for (long i = 0; i < frames && !pilot.parked() && !pilot.failed(); ++i) {
        pilot.step();
        engine.step(frameTime);
    }
    AutopilotResult result;
    result.parked = pilot.parked();
    result.failed = pilot.failed() || !pilot.parked();
    result.seconds = static_cast<float>(engine.clock().time - started);
    result.finalPosition = vehicle.transform().position();
    result.distanceToTarget = flatDistance(result.finalPosition, box.center);
    return result;
}

}  // namespace vehicle
