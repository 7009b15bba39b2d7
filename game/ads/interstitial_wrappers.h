/*
 * Holds the two templates from which interstitial wrappers are built, one per ad client. start
 * requests an ad through wait when online; a show call then either shows the loaded ad or calls
 * Next's instance through Next::kShow, and requests a fresh ad in both cases. Self is the concrete
 * class, so registration and callbacks work with the real type. The templates differ in how they
 * know an ad is ready: one keeps a flag set by the load event, the other asks the ad.
 */
#pragma once

#include <memory>
#include <string>

#include "game/ads/ad_units.h"
#include "game/ads/single_instance.h"
#include "platform/ads/admob.h"
#include "platform/ads/audience_network.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/log.h"

namespace game {

/// The test device the Audience Network wrappers register (the network treats its requests as tests).
inline constexpr const char* kAudienceTestDevice = "5a1c3e7b-92d4-4f60-b8e1-3c0d9a6f2e47";

/// An interstitial wrapper of the Audience Network: one ad loading or loaded, shown when the chain reaches
/// it, else the request goes on to `Next`. The two twins differ only in their class and `Next`.
template <class Self, class Next>
class AudienceInterstitial : public SingleInstance<Self> {
public:
    std::shared_ptr<ads::audience::InterstitialAd> interstitialAd;
    // Set by the load event and cleared when the ad is shown.
    bool isLoaded = false;

    static void describe(engine::ClassBuilder<Self>& c) {
        // These members are declared in the template, so their addresses have the template's type;
        // the casts turn them into members of Self, the class the builder is for.
        c.staticField("Instance", &Self::Instance)
            .op("ShowInterstitial", static_cast<void (Self::*)()>(&Self::ShowInterstitial))
            .op("RequestInterstitiale", static_cast<void (Self::*)()>(&Self::RequestInterstitiale))
            .op("wait", static_cast<void (Self::*)()>(&Self::wait))
            .field("isLoaded", static_cast<bool Self::*>(&Self::isLoaded));
    }

    void start() override { wait(); }

    void wait() {
        ads::audience::addTestDevice(this->engine(), kAudienceTestDevice);
        RequestInterstitiale();
    }

    void RequestInterstitiale() {
        if (!online(this->engine())) return;
        auto ad = ads::audience::InterstitialAd::create(this->engine(),
                                                        unitOf(this->engine(), &ServerDataManager::FBInt));
        ad->registerForAdActivity(this->gameObject());
        // The load event can come long after this call, so the callback tests the reference before
        // it touches the wrapper.
        engine::Ref<Self> self = static_cast<Self*>(this);
        ad->interstitialAdDidLoad = [self] {
            engine::log("Zelk+ Interstitial ad loaded.");
            if (self) self->isLoaded = true;
        };
        ad->interstitialAdDidFailWithError = [](const std::string& error) {
            engine::log("Zelk+ Interstitial ad failed to load with error: " + error);
        };
        // Held weakly because the callback is stored in the ad itself: a shared pointer would form
        // a cycle and keep the ad alive for good. The member cannot be used instead, as it may
        // already hold the next ad when this one closes.
        std::weak_ptr<ads::audience::InterstitialAd> closing = ad;
        ad->interstitialAdDidClose = [closing] {
            engine::log("Zelk+ Interstitial ad did close.");
            if (auto closed = closing.lock()) closed->dispose();
        };
        // Stored before loading begins, so the member already holds an ad when the load event sets
        // isLoaded.
        interstitialAd = ad;
        ad->loadAd();
    }

    void ShowInterstitial() {
        // A refused request ends here: it is not passed down the chain and loads nothing new.
        if (!adsAllowed(this->engine())) return;
        if (isLoaded) {
            engine::log("FB ads Show");
            // Cleared before the next request; if it stayed true, the next call would try to show
            // an ad that is still loading.
            isLoaded = false;
            interstitialAd->show();
        } else {
            // Next may be only forward-declared where a wrapper is declared, but must be complete
            // where this body is instantiated.
            callInstance<Next>(this->engine(), Next::kShow);
            engine::log("Request Ads");
        }
        // Runs after a show and after a hand-over alike, so the wrapper prepares an ad for the
        // next call.
        RequestInterstitiale();
    }
};

/// An interstitial wrapper on the AdMob client: AdMob's own units or AdX units (`Units`), one drawn per
/// request. The four twins differ only in their class, `Next` and `Units`.
template <class Self, class Next, UnitList Units>
class AdMobInterstitial : public SingleInstance<Self> {
public:
    std::shared_ptr<ads::admob::InterstitialAd> interstitial;

    static void describe(engine::ClassBuilder<Self>& c) {
        c.staticField("Instance", &Self::Instance)
            .op("ShowAd", static_cast<void (Self::*)()>(&Self::ShowAd))
            .op("RequestInterstitial", static_cast<void (Self::*)()>(&Self::RequestInterstitial))
            .op("wait", static_cast<void (Self::*)()>(&Self::wait))
            .computed("loaded", [](const Self& s) { return s.interstitial && s.interstitial->isLoaded(); });
    }

    void start() override { wait(); }

    void wait() {
        // This check covers only requests made through wait; those from ShowAd and onAdClosed go
        // straight to RequestInterstitial.
        if (online(this->engine())) RequestInterstitial();
    }

    void RequestInterstitial() {
        const std::string unit = drawnUnit(this->engine(), Units);
        engine::log(unit);
        auto ad = ads::admob::InterstitialAd::create(this->engine(), unit);
        engine::Ref<Self> self = static_cast<Self*>(this);
        ad->onAdLoaded = [] { engine::log("HandleAdLoaded event received"); };
        ad->onAdFailedToLoad = [](const std::string&) { engine::log("faild to Load"); };
        ad->onAdOpening = [] { engine::log("HandleAdOpened event received"); };
        ad->onAdClosed = [self] {
            engine::log("HandleAdClosed event received");
            if (self) self->RequestInterstitial();
        };
        interstitial = ad;
        ad->loadAd({});
    }

    void ShowAd() {
        if (!adsAllowed(this->engine())) return;
        // The pointer is null until the first request, for instance after an offline start; the
        // call then goes to Next.
        if (interstitial && interstitial->isLoaded()) {
            engine::log("Admob Int Show");
            interstitial->show();
            RequestInterstitial();
        } else {
            callInstance<Next>(this->engine(), Next::kShow);
            RequestInterstitial();
            engine::log("Admob Faild Ironsource Call");
        }
    }
};

}  // namespace game
