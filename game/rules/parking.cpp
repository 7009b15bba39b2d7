/*
 * Judges parking from corner counts and frame times.
 */
#include "game/rules/parking.h"

namespace game::rules {

BayFit bayFit(int cornersInside) {
    if (cornersInside >= 4) return BayFit::FullyIn;
    return cornersInside > 0 ? BayFit::PartlyIn : BayFit::Out;
}

bool ParkingCheck::step(BayFit fit, float speedKmh, float dt) {
    const bool still = fit == BayFit::FullyIn && speedKmh < kStandStillKmh;
    // Any break resets the time: 0.3 s, a nudge, then a full 0.5 s is needed.
    stillFor_ = still ? stillFor_ + dt : 0.0f;
    return still && stillFor_ >= kSettleSeconds;
}

}  // namespace game::rules
