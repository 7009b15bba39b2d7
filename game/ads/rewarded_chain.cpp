/*
 * Registers the seven rewarded-video wrappers and implements the last one, UnityVideoAds, which
 * ends the chain with a log line when its placement is not ready. It is also a listener of the
 * Unity Ads client, from a successful wait until onDestroy.
 */
#include "game/ads/rewarded_chain.h"

namespace game {

PARKING_REGISTER_CLASS(FacebookadManagervideo);
PARKING_REGISTER_CLASS(FacebookadManagervideo1);
PARKING_REGISTER_CLASS(AdmobVdo);
PARKING_REGISTER_CLASS(AdmobVdo1);
PARKING_REGISTER_CLASS(Adxvdo);
PARKING_REGISTER_CLASS(Adxvdo1);
PARKING_REGISTER_CLASS(UnityVideoAds);

void UnityVideoAds::describe(engine::ClassBuilder<UnityVideoAds>& c) {
    c.staticField("Instance", &Instance)
        .op("ShowRewardedVideo", &UnityVideoAds::ShowRewardedVideo)
        .op("wait", &UnityVideoAds::wait)
        .field("testMode", &UnityVideoAds::testMode);
}

void UnityVideoAds::wait() {
    if (!online(engine())) return;
    ads::unity::Advertisement& unityAds = ads::unity::advertisement(engine());
    // Added before initialize, so that events raised during set-up already reach this object.
    unityAds.addListener(this);
    unityAds.initialize(unitOf(engine(), &ServerDataManager::UnityAppID), testMode);
}

void UnityVideoAds::ShowRewardedVideo() {
    if (!adsAllowed(engine())) return;
    ads::unity::Advertisement& unityAds = ads::unity::advertisement(engine());
    const std::string placement = unitOf(engine(), &ServerDataManager::UnityVideoID);
    if (unityAds.isReady(placement))
        unityAds.show(placement);
    else
        engine::log("Rewarded video is not ready at the moment! Please try again later!");
}

void UnityVideoAds::onUnityAdsDidFinish(const std::string&, ads::unity::ShowResult result) {
    // Only a failure is logged; other results pass without any action.
    if (result == ads::unity::ShowResult::Failed) engine::log("The ad did not finish due to an error.");
}

void UnityVideoAds::onDestroy() {
    // The client was given a raw pointer to this object, so it must be withdrawn before the object
    // goes away.
    ads::unity::advertisement(engine()).removeListener(this);
}

}  // namespace game
