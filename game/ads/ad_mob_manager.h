#pragma once

#include <string>
#include <string_view>

#include "game/ads/single_instance.h"
#include "platform/engine/class_registry.h"

namespace game {

/// The ad-consent keeper, living for the whole run. Its per-placement interstitial operations are empty: the
/// chains show the ads, and they test only "isads".
class adMobManager : public SingleInstance<adMobManager> {
public:
    static constexpr std::string_view typeName = "adMobManager";
    static void describe(engine::ClassBuilder<adMobManager>& c);
    /// The one screens call through, set when it starts.
    static engine::Ref<adMobManager>& myAdmobInstance(engine::Engine& engine);

    bool hasShownOnce = false;
    std::string interAndroidIDPlay, interAndroidIDGarage, interAndroidIDExit, interAndroidIDGameHome,
        interAndroidIDNext, interAndroidIDRetry;
    /// True unless "RemoveAds" is 1.
    bool adsAllowed = true;
    /// "1" when consent is given, "0" otherwise.
    std::string consent;
    /// The stored consent ("myconcent") read at start: 2 given, 1 refused, 0 never asked.
    int value = 0;

    void start() override;
    /// The consent prompt's answer: above 1 (taken as unsigned) is consent given.
    void SetGameConsent(int answer);
    void SetAdsOnOff();

    void RequestPlayInterStital() {}
    void RequestGarageInterStital() {}
    void RequestExitInterStital() {}
    void RequestNextInterStital() {}
    void RequestRetryInterStital() {}
    void RequestHomeInterStital() {}
    void RequestInterstitial() {}
    void ShowInterAdPlay() {}
    void ShowInterAdGarage() {}
    void ShowInterAdExit() {}
    void ShowInterAdNext() {}
    void ShowInterAdRetry() {}
    void ShowInterAdHome() {}
    void HandleOnAdClosedPlay() {}
    void HandleOnAdClosedHome() {}
    void HandleOnAdClosedGarage() {}
    void HandleOnAdClosedExit() {}
    void HandleOnAdClosedNext() {}
    void HandleOnAdClosedRetry() {}
};

}  // namespace game
