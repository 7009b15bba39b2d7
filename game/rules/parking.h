#pragma once

namespace game::rules {

/// How much of a vehicle stands in its bay, as the bay lines show it.
enum class BayFit { Out, PartlyIn, FullyIn };

/// Below this a vehicle stands still, km/h.
inline constexpr float kStandStillKmh = 1.0f;
/// Standing still with the whole vehicle in the bay this long parks it, seconds.
inline constexpr float kSettleSeconds = 0.5f;

/// The fit from how many of the footprint's four corners lie inside the bay.
BayFit bayFit(int cornersInside);

/// The parking check between frames: a vehicle is parked once it has stood still, wholly inside the bay, for
/// the settling time without a break.
class ParkingCheck {
public:
    /// One frame of `dt` seconds at `speedKmh`; true once the vehicle is parked.
    bool step(BayFit fit, float speedKmh, float dt);
    /// Seconds stood still inside so far.
    float settled() const { return stillFor_; }

private:
    float stillFor_ = 0.0f;
};

}  // namespace game::rules
