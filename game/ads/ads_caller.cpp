/*
 * Forwards two parameterless operations, registered by name, to the first wrapper of the
 * interstitial and of the rewarded chain through callInstance, keeping no state of its own.
 */
#include "game/ads/ads_caller.h"

#include "game/ads/interstitial_chain.h"
#include "game/ads/rewarded_chain.h"

namespace game {

void AdsCaller::describe(engine::ClassBuilder<AdsCaller>& c) {
    c.op("IntAdsShow", &AdsCaller::IntAdsShow).op("VdoAdsShow", &AdsCaller::VdoAdsShow);
}
PARKING_REGISTER_CLASS(AdsCaller);

void AdsCaller::IntAdsShow() {
    callInstance(engine(), &FacebookAdManagerInt::ShowInterstitial);
}

void AdsCaller::VdoAdsShow() {
    callInstance(engine(), &FacebookadManagervideo::ShowRewardedVideo);
}

}  // namespace game
