#include "platform/vehicle/reverser.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/vehicle/vehicle_controller.h"

namespace vehicle {
namespace {
using engine::Vec3;

// Backing speeds, km/h: on the way and over the last metres.
constexpr float kReverseSpeed = 5.0f;
constexpr float kReverseFinalSpeed = 3.0f;
// The point steered for lies at least this far back along the path, metres.
constexpr float kMinLookahead = 4.0f;
}  // namespace

Reverser::Reverser(VehicleController& vehicle, std::vector<Vec3> waypoints, TargetBox box)
    : vehicle_(&vehicle), points_(std::move(waypoints)), box_(box), start_(vehicle.transform().position()) {
    if (points_.empty()) points_.push_back(box.center);
    vehicle.externalInput = true;
}

Reverser::~Reverser() {
    if (VehicleController* v = vehicle_.get()) {
        v->externalInput = false;
        v->throttleInput = v->brakeInput = v->steerInput = v->handbrakeInput = 0.0f;
    }
}

// The last point is reached once the vehicle is level with it or past it, seen along the way it backs.
bool Reverser::reachedLast(Vec3 position) const {
    const Vec3 last = points_.back();
    const Vec3 from = points_.size() > 1 ? points_[points_.size() - 2] : start_;
    const Vec3 along{last.x - from.x, 0, last.z - from.z};
    if (glm::length(along) < 1e-3f) return flatDistance(position, last) < 0.3f;
    return glm::dot(Vec3(last.x - position.x, 0, last.z - position.z), along) <= 0.0f;
}

// The point `lookahead` metres on along the path from `from`'s place on the segment it is on; past the end
// the path carries straight on, so the last stretch is held to its line.
Vec3 Reverser::aimPoint(Vec3 from, float lookahead) {
    auto place = [&](size_t i) {
        const Vec3 a = i == 0 ? start_ : points_[i - 1], b = points_[i], along{b.x - a.x, 0, b.z - a.z};
        return glm::dot(Vec3(from.x - a.x, 0, from.z - a.z), along) / std::max(glm::dot(along, along), 1e-4f);
    };
    while (next_ + 1 < points_.size() && place(next_) >= 1.0f) ++next_;
    const Vec3 a = next_ == 0 ? start_ : points_[next_ - 1], b = points_[next_];
    Vec3 dir{b.x - a.x, 0, b.z - a.z};
    const float length = std::max(glm::length(dir), 1e-4f);
    dir /= length;
    Vec3 point = a + dir * (std::clamp(place(next_), 0.0f, 1.0f) * length);
    for (size_t i = next_; i < points_.size(); ++i) {
        const Vec3 end{points_[i].x, point.y, points_[i].z};
        const float left = glm::length(end - point);
        if (left >= lookahead) return point + (end - point) / left * lookahead;
        lookahead -= left;
        point = end;
    }
    return point + dir * lookahead;
}

void Reverser::step() {
    VehicleController* car = vehicle_.get();
    if (!car || parked_) return;
    const Vec3 position = car->transform().position();
    const bool inside = standsInside(*car, box_);
    if (next_ + 1 == points_.size() && inside && reachedLast(position)) stopping_ = true;
    if (stopping_) {
        // Off the pedals and on the handbrake: the accelerator would drive forwards again once it stands.
        car->throttleInput = car->brakeInput = car->steerInput = 0.0f;
        car->handbrakeInput = 1.0f;
        stillTime_ = car->speed < 0.5f && inside ? stillTime_ + car->engine().clock().deltaTime : 0.0f;
        parked_ = stillTime_ > 0.3f;
        return;
    }
    // Pure pursuit about the rear axle: the one point of the body that moves straight along it, so backing
    // follows the path instead of snaking about it.
    const Vec3 back = -car->transform().forward();
    const Vec3 axle = position + back * (car->tuning.wheelbase / 2);
    const float lookahead = std::max(kMinLookahead, car->tuning.wheelbase * 1.2f);
    const Vec3 local = glm::inverse(car->transform().rotation()) * (aimPoint(axle, lookahead) - axle);
    // The tail leads: the angle is taken from straight back, and a wheel turned right swings it right.
    const float alpha = std::atan2(local.x, -local.z);
    const float wheel = glm::degrees(std::atan(2.0f * car->tuning.wheelbase * std::sin(alpha) / lookahead));
    car->steerInput = std::clamp(wheel / car->steeringLockNow(), -1.0f, 1.0f);
    float wanted = next_ + 1 == points_.size() ? kReverseFinalSpeed : kReverseSpeed;
    float backwards = -car->forwardSpeed() * 3.6f;
    car->throttleInput = car->handbrakeInput = 0.0f;
    car->brakeInput = backwards < wanted ? std::clamp(0.3f + (wanted - backwards) * 0.15f, 0.0f, 1.0f) : 0.0f;
}

}  // namespace vehicle
