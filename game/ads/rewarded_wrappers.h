/*
 * Two class templates that load and show rewarded videos, one through the Audience Network client
 * and one through the AdMob client. Each stores itself as its class's instance when it awakes and
 * asks for a video when it starts. A show request first passes the ads gate; when the wrapper has
 * no video ready, the request goes on to `Next`, which links the wrappers into a chain. After
 * either outcome the wrapper asks for a new video. Callbacks are attached before an ad loads, and
 * those that use the wrapper test their reference to it first, since the ad can outlast the scene.
 */
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "game/ads/ad_units.h"
#include "game/ads/single_instance.h"
#include "platform/ads/admob.h"
#include "platform/ads/audience_network.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/log.h"

namespace game {

/// A rewarded-video wrapper of the Audience Network. It belongs to its scene: each one made becomes the
/// class's instance and asks for a video when its scene starts. The twins differ in their class and `Next`.
template <class Self, class Next>
class AudienceRewarded : public engine::Component {
public:
    using Instanced = Self;
    /// The newest one made.
    static engine::Ref<Self>& instance(engine::Engine& engine) { return context(engine).instance<Self>(); }

    // The video requested last, whether or not it has loaded yet; empty until a load has run
    // online.
    std::shared_ptr<ads::audience::RewardedVideoAd> rewardedVideoAd;
    // Set by the did-load callback and cleared by a show; asking for a video does not change it.
    bool isLoaded = false;
    // Set when a video closes and cleared when the next one loads, which lets the
    // activity-destroyed callback tell a normal end from an interrupted one.
    bool didClose = false;

    // These members are inherited, so `&Self::wait` has the type of a pointer to a member of the
    // base template; the casts turn each one into a pointer to a member of `Self`.
    static void describe(engine::ClassBuilder<Self>& c) {
        c.staticField("instance", &Self::instance)
            .op("ShowRewardedVideo", static_cast<void (Self::*)()>(&Self::ShowRewardedVideo))
            .op("LoadRewardedVideo", static_cast<void (Self::*)()>(&Self::LoadRewardedVideo))
            .op("wait", static_cast<void (Self::*)()>(&Self::wait))
            .field("isLoaded", static_cast<bool Self::*>(&Self::isLoaded))
            .field("didClose", static_cast<bool Self::*>(&Self::didClose));
    }

    // The downcast holds because `Self` derives from this template. Unlike in `SingleInstance`, a
    // later copy takes over the slot instead of removing itself.
    void awake() override { instance(this->engine()) = static_cast<Self*>(this); }
    void start() override { wait(); }
    // Despite the name there is no delay: the request goes out at once.
    void wait() { LoadRewardedVideo(); }

    // Offline this returns with the current video and flags untouched, and no retry is scheduled;
    // the next attempt comes with the next call, such as a later show.
    void LoadRewardedVideo() {
        if (!online(this->engine())) return;
        engine::log("Loading rewardedVideo ad...");
        auto ad = ads::audience::RewardedVideoAd::create(this->engine(),
                                                         unitOf(this->engine(), &ServerDataManager::FBVdo));
        ad->registerForAdActivity(this->gameObject());
        // Callbacks and the member are set before `loadAd`, because the did-load callback checks
        // `rewardedVideoAd` and must find this ad there.
        listen(ad);
        rewardedVideoAd = ad;
        ad->loadAd();
    }

    void ShowRewardedVideo() {
        if (!adsAllowed(this->engine())) return;
        if (isLoaded) {
            engine::log("FB Video Show");
            rewardedVideoAd->show();
            // Cleared before the next request: that request's did-load callback sets the flag
            // again, and clearing it afterwards could wipe out the new video's mark.
            isLoaded = false;
            LoadRewardedVideo();
        } else {
            // With nothing loaded here, the next wrapper gets the request first; this one then
            // asks for a video so that a later show can be served.
            callInstance<Next>(this->engine(), Next::kShow);
            engine::log("FB Video Request");
            LoadRewardedVideo();
            engine::log("Ad not loaded. Click load to request an ad.");
        }
    }

    // The member is empty when no load ever ran online, so there may be nothing to dispose of.
    void onDestroy() override {
        if (!rewardedVideoAd) return;
        rewardedVideoAd->dispose();
        engine::log("RewardedVideoAdTest was destroyed!");
    }

private:
    void listen(const std::shared_ptr<ads::audience::RewardedVideoAd>& shared) {
        ads::audience::RewardedVideoAd& ad = *shared;
        engine::Ref<Self> self = static_cast<Self*>(this);
        // The ad stores these callbacks, so a shared pointer captured in one would make the ad own
        // itself and never be freed; the weak pointer avoids that cycle.
        std::weak_ptr<ads::audience::RewardedVideoAd> video = shared;
        ad.rewardedVideoAdDidLoad = [self] {
            engine::log("RewardedVideo ad loaded.");
            if (!self) return;
            self->isLoaded = true;
            self->didClose = false;
            const bool valid = self->rewardedVideoAd && self->rewardedVideoAd->isValid();
            engine::log(std::string("Ad loaded and is ") + (valid ? "valid" : "invalid") +
                        ". Click show to present!");
        };
        // Changes no state: while `isLoaded` is false, the next show goes to `Next` and requests a
        // video again.
        ad.rewardedVideoAdDidFailWithError = [](const std::string& error) {
            engine::log("RewardedVideo ad failed to load with error: " + error);
            engine::log("RewardedVideo ad failed to load. Check console for details.");
        };
        ad.rewardedVideoAdWillLogImpression = [] { engine::log("RewardedVideo ad logged impression."); };
        ad.rewardedVideoAdDidClick = [] { engine::log("RewardedVideo ad clicked."); };
        ad.rewardedVideoAdDidSucceed = [] { engine::log("Rewarded video ad validated by server"); };
        ad.rewardedVideoAdDidFail = [] {
            engine::log("Rewarded video ad not validated, or no response from server");
        };
        // Disposes of the ad that closed, through its own pointer, because `rewardedVideoAd` may
        // already hold the video requested right after the show.
        ad.rewardedVideoAdDidClose = [self, video] {
            engine::log("Rewarded video ad did close.");
            if (self) self->didClose = true;
            if (auto closed = video.lock()) closed->dispose();
        };
        // Stays silent after a normal close. If the wrapper is already gone, `self` is empty and
        // both lines are logged.
        ad.rewardedVideoAdActivityDestroyed = [self] {
            if (self && self->didClose) return;
            engine::log("Rewarded video activity destroyed without being closed first.");
            engine::log("Game should resume. User should not get a reward.");
        };
    }
};

/// A rewarded-video wrapper on the AdMob client (`Unit`: AdMob's rewarded unit or one of the AdX ones). It
/// belongs to its scene like the Audience Network wrappers; the twins differ in their class, `Next` and
/// `Unit`.
template <class Self, class Next, UnitSource Unit>
class AdMobRewarded : public engine::Component {
public:
    using Instanced = Self;
    static engine::Ref<Self>& Instance(engine::Engine& engine) { return context(engine).instance<Self>(); }

    // Replaced by each online `wait`. Readiness is asked of the ad itself, so this wrapper keeps
    // no loaded flag.
    std::shared_ptr<ads::admob::RewardedAd> rewardedAd;

    static void describe(engine::ClassBuilder<Self>& c) {
        c.staticField("Instance", &Self::Instance)
            .op("ShowRewardAdd", static_cast<void (Self::*)()>(&Self::ShowRewardAdd))
            .op("wait", static_cast<void (Self::*)()>(&Self::wait))
            .computed("loaded", [](const Self& s) { return s.rewardedAd && s.rewardedAd->isLoaded(); });
    }

    void awake() override { Instance(this->engine()) = static_cast<Self*>(this); }
    void start() override { wait(); }

    // Builds a new ad object for each request, since an AdMob rewarded ad can be shown only once.
    // Offline the current ad stays in place.
    void wait() {
        if (!online(this->engine())) return;
        auto ad = ads::admob::RewardedAd::create(this->engine(), Unit(this->engine()));
        engine::Ref<Self> self = static_cast<Self*>(this);
        ad->onAdLoaded = [] { engine::log("HandleRewardedAdLoaded event received"); };
        ad->onAdOpening = [] { engine::log("HandleRewardedAdOpening event received"); };
        ad->onAdFailedToShow = [](const std::string& message) {
            engine::log("HandleRewardedAdFailedToShow event received with message: " + message);
        };
        // The stream drops trailing zeros from a floating-point amount: 10.0 prints as "10", where
        // `std::to_string` would give "10.000000". The reward is only logged here.
        ad->onUserEarnedReward = [](const ads::admob::Reward& reward) {
            std::ostringstream amount;
            amount << reward.amount;
            engine::log("HandleRewardedAdRewarded event received for " + amount.str() + " " + reward.type);
        };
        // Closing a video triggers the next request, unless the wrapper went away with its scene
        // in the meantime.
        ad->onAdClosed = [self] {
            engine::log("HandleRewardedAdClosed event received");
            if (self) self->wait();
        };
        rewardedAd = ad;
        ad->loadAd({});
    }

    // A missing ad counts as one that is not loaded, so the request moves on to `Next`. The
    // closing `wait` runs on both paths.
    void ShowRewardAdd() {
        if (!adsAllowed(this->engine())) return;
        if (rewardedAd && rewardedAd->isLoaded())
            rewardedAd->show();
        else
            callInstance<Next>(this->engine(), Next::kShow);
        wait();
    }
};

}  // namespace game
