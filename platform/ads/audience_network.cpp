/*
 * Maps the shared ad steps to Audience Network callbacks and puts a disposed state in front of
 * loading and showing. AudienceAd holds that state, while the two ad classes supply the format and
 * raise their own callbacks. Test device identifiers are checked here before the shared ad service
 * stores them.
 */
#include "platform/ads/audience_network.h"

#include <regex>

#include "platform/ads/ad_service.h"
#include "platform/engine/log.h"

namespace ads::audience {
namespace {

constexpr const char* kNetwork = "audience";

}  // namespace

void addTestDevice(engine::Engine& engine, const std::string& deviceId) {
    // The whole text must match: 8 + 3 * 4 + 12 = 32 hexadecimal digits in either case, with four
    // hyphens. Static, so the pattern is built once.
    static const std::regex kShape("[0-9a-fA-F]{8}(-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}");
    if (!std::regex_match(deviceId, kShape)) {
        engine::log("Audience Network: test device \"" + deviceId +
                    "\" is not an 8-4-4-4-12 identifier; ignored");
        return;
    }
    adService(engine).addTestDevice(deviceId);
}

void AudienceAd::loadAd() {
    if (!disposed_) startLoad();
}

bool AudienceAd::show() {
    // startShow returns a reason only on failure, so an empty result means the ad is up.
    return !disposed_ && !startShow();
}

void AudienceAd::dispose() {
    // Never cleared, so a disposed ad cannot be loaded again; a new object is needed.
    disposed_ = true;
    drop();
}

InterstitialAd::InterstitialAd(engine::Engine& engine, std::string placementId)
    : AudienceAd(engine, kNetwork, std::move(placementId), AdFormat::Interstitial) {}

std::shared_ptr<InterstitialAd> InterstitialAd::create(engine::Engine& engine, std::string placementId) {
    return std::make_shared<InterstitialAd>(engine, std::move(placementId));
}

void InterstitialAd::loadSucceeded() {
    raise(interstitialAdDidLoad);
}

void InterstitialAd::loadFailed(const std::string& error) {
    raise(interstitialAdDidFailWithError, error);
}

void InterstitialAd::closed(ShowEnd) {
    raise(interstitialAdDidClose);
}

RewardedVideoAd::RewardedVideoAd(engine::Engine& engine, std::string placementId)
    : AudienceAd(engine, kNetwork, std::move(placementId), AdFormat::Rewarded) {}

std::shared_ptr<RewardedVideoAd> RewardedVideoAd::create(engine::Engine& engine, std::string placementId) {
    return std::make_shared<RewardedVideoAd>(engine, std::move(placementId));
}

void RewardedVideoAd::loadSucceeded() {
    raise(rewardedVideoAdDidLoad);
}

void RewardedVideoAd::loadFailed(const std::string& error) {
    raise(rewardedVideoAdDidFailWithError, error);
}

void RewardedVideoAd::opened() {
    raise(rewardedVideoAdWillLogImpression);
}

void RewardedVideoAd::clicked() {
    raise(rewardedVideoAdDidClick);
}

// Runs when the report is answered, which can be before or after the ad is closed.
void RewardedVideoAd::completionChecked(bool recorded) {
    raise(recorded ? rewardedVideoAdDidSucceed : rewardedVideoAdDidFail);
}

void RewardedVideoAd::closed(ShowEnd end) {
    // ownerGone can be set only if the ad was tied to its object before the show began.
    if (!end.ownerGone) raise(rewardedVideoAdDidClose);
    raise(rewardedVideoAdActivityDestroyed);
}

}  // namespace ads::audience
