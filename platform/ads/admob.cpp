/*
 * Turns the steps of the shared full-screen ad into the callbacks a game sets on its AdMob
 * objects, skipping those left unset. The two kinds differ in failure: an interstitial reports a
 * failed load but only logs a refused show, while a rewarded ad reports a refused show and has no
 * callback for a failed load. Both work through AdMobAd, which starts the load.
 */
#include "platform/ads/admob.h"

#include "platform/engine/log.h"

namespace ads::admob {
namespace {

constexpr const char* kNetwork = "admob";
// Every rewarded unit of the game pays this, as set up with the network.
const Reward kUnitReward{10, "coins"};

}  // namespace

// The request carries nothing to pass on. An object serves one ad: once it holds one, shown or
// not, further calls do nothing.
void AdMobAd::loadAd(const AdRequest&) {
    startLoad();
}

InterstitialAd::InterstitialAd(engine::Engine& engine, std::string adUnitId)
    : AdMobAd(engine, kNetwork, std::move(adUnitId), AdFormat::Interstitial) {}

std::shared_ptr<InterstitialAd> InterstitialAd::create(engine::Engine& engine, std::string adUnitId) {
    return std::make_shared<InterstitialAd>(engine, std::move(adUnitId));
}

void InterstitialAd::show() {
    if (auto why = startShow()) engine::log("AdMob interstitial " + unit() + " not shown: " + *why);
}

void InterstitialAd::loadSucceeded() {
    raise(onAdLoaded);
}

void InterstitialAd::loadFailed(const std::string& error) {
    raise(onAdFailedToLoad, error);
}

void InterstitialAd::opened() {
    raise(onAdOpening);
}

void InterstitialAd::closed(ShowEnd) {
    raise(onAdClosed);
}

RewardedAd::RewardedAd(engine::Engine& engine, std::string adUnitId)
    : AdMobAd(engine, kNetwork, std::move(adUnitId), AdFormat::Rewarded) {}

std::shared_ptr<RewardedAd> RewardedAd::create(engine::Engine& engine, std::string adUnitId) {
    return std::make_shared<RewardedAd>(engine, std::move(adUnitId));
}

void RewardedAd::show() {
    if (auto why = startShow()) raise(onAdFailedToShow, *why);
}

void RewardedAd::loadSucceeded() {
    raise(onAdLoaded);
}

void RewardedAd::opened() {
    raise(onAdOpening);
}

void RewardedAd::completed() {
    // Raised when the video ends, without waiting for the ad service to answer the report.
    raise(onUserEarnedReward, kUnitReward);
}

void RewardedAd::closed(ShowEnd) {
    raise(onAdClosed);
}

}  // namespace ads::admob
