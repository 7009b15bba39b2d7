#include "platform/vehicle/gearbox.h"

#include <algorithm>

namespace vehicle {
namespace {
// Shares of the red line: change up above the first, down once the lower gear would run below the second.
constexpr float kUpshiftAt = 0.92f;
constexpr float kDownshiftAt = 0.7f;
}  // namespace

float Gearbox::rpmAt(float speedKmh, int gear) const {
    const auto& ratios = tuning_->gearRatios;
    if (ratios.empty()) return tuning_->idleRpm;
    // The top gear reaches the red line at top speed; the other gears scale by their ratio.
    const size_t g = static_cast<size_t>(std::clamp(gear, 1, static_cast<int>(ratios.size()))) - 1;
    float share = speedKmh / std::max(tuning_->topSpeed, 1.0f) * ratios[g] / ratios.back();
    return tuning_->idleRpm + share * (tuning_->redlineRpm - tuning_->idleRpm);
}

void Gearbox::update(float speedKmh, float throttle, float dt) {
    changeLeft_ = std::max(0.0f, changeLeft_ - dt);
    const int top = static_cast<int>(tuning_->gearRatios.size());
    if (!changing() && top > 0) {
        const float redline = tuning_->redlineRpm;
        if (gear_ < top && rpmAt(speedKmh, gear_) > kUpshiftAt * redline && throttle > 0.0f) {
            ++gear_;
            changeLeft_ = tuning_->gearChangeTime;
        } else if (gear_ > 1 && rpmAt(speedKmh, gear_ - 1) < kDownshiftAt * redline) {
            --gear_;
            changeLeft_ = tuning_->gearChangeTime;
        }
    }
    // Revs fall toward the new gear while the clutch is open; a standing engine idles with the throttle.
    float target = std::min(rpmAt(speedKmh, gear_), tuning_->redlineRpm);
    if (speedKmh < 1.0f)
        target = tuning_->idleRpm + throttle * 0.3f * (tuning_->redlineRpm - tuning_->idleRpm);
    rpm_ = rpm_ <= 0.0f ? target : rpm_ + (target - rpm_) * std::min(1.0f, dt * 8.0f);
}

float Gearbox::driveFactor() const {
    const auto& ratios = tuning_->gearRatios;
    if (changing()) return 0.0f;
    if (ratios.empty()) return 1.0f;
    return ratios[static_cast<size_t>(gear_) - 1] / ratios.front();
}

void Gearbox::reset() {
    gear_ = 1;
    changeLeft_ = 0.0f;
    rpm_ = tuning_->idleRpm;
}

}  // namespace vehicle
