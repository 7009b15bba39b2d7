/*
 * Registers the seven interstitial wrappers and implements the last one, UnityIntAds. It has no
 * next wrapper to call, so a request that finds its placement not ready ends in a log line.
 */
#include "game/ads/interstitial_chain.h"

#include "platform/ads/unity_ads.h"

namespace game {

PARKING_REGISTER_CLASS(FacebookAdManagerInt);
PARKING_REGISTER_CLASS(FacebookAdManagerInt1);
PARKING_REGISTER_CLASS(AdmobInt);
PARKING_REGISTER_CLASS(AdmobInt1);
PARKING_REGISTER_CLASS(Adxint);
PARKING_REGISTER_CLASS(Adxint1);
PARKING_REGISTER_CLASS(UnityIntAds);

void UnityIntAds::describe(engine::ClassBuilder<UnityIntAds>& c) {
    c.staticField("Instance", &Instance)
        .op("ShowInterstitialAd", &UnityIntAds::ShowInterstitialAd)
        .op("wait", &UnityIntAds::wait)
        .field("testMode", &UnityIntAds::testMode);
}

void UnityIntAds::wait() {
    // Nothing is set up while offline and nothing here tries again by itself; wait is a registered
    // operation, so it can be called later.
    if (online(engine()))
        ads::unity::advertisement(engine()).initialize(unitOf(engine(), &ServerDataManager::UnityAppID),
                                                       testMode);
}

void UnityIntAds::ShowInterstitialAd() {
    if (!adsAllowed(engine())) return;
    ads::unity::Advertisement& unityAds = ads::unity::advertisement(engine());
    // Looked up on every call, not kept from the set-up.
    const std::string placement = unitOf(engine(), &ServerDataManager::UnityIntID);
    if (unityAds.isReady(placement)) {
        engine::log("Unity Int Show");
        unityAds.show(placement);
    } else {
        engine::log("Interstitial ad not ready at the moment! Please try again later!");
    }
}

}  // namespace game
