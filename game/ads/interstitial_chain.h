#pragma once

#include <string_view>

#include "game/ads/interstitial_wrappers.h"

namespace game {

// The interstitial chain, head first. Every caller enters at FacebookAdManagerInt.ShowInterstitial; a wrapper
// with an ad ready shows it, one without passes the request to the next.

class FacebookAdManagerInt1;
class AdmobInt;
class AdmobInt1;
class Adxint;
class Adxint1;
class UnityIntAds;

/// Audience Network, the head of the chain.
class FacebookAdManagerInt : public AudienceInterstitial<FacebookAdManagerInt, FacebookAdManagerInt1> {
public:
    static constexpr std::string_view typeName = "FacebookAdManagerInt";
    static constexpr void (FacebookAdManagerInt::*kShow)() = &FacebookAdManagerInt::ShowInterstitial;
};

/// Audience Network, the same placement.
class FacebookAdManagerInt1 : public AudienceInterstitial<FacebookAdManagerInt1, AdmobInt> {
public:
    static constexpr std::string_view typeName = "FacebookAdManagerInt1";
    static constexpr void (FacebookAdManagerInt1::*kShow)() = &FacebookAdManagerInt1::ShowInterstitial;
};

/// AdMob's five interstitial units.
class AdmobInt : public AdMobInterstitial<AdmobInt, AdmobInt1, &admobInterstitialUnits> {
public:
    static constexpr std::string_view typeName = "AdmobInt";
    static constexpr void (AdmobInt::*kShow)() = &AdmobInt::ShowAd;
};

/// AdMob's five interstitial units again.
class AdmobInt1 : public AdMobInterstitial<AdmobInt1, Adxint, &admobInterstitialUnits> {
public:
    static constexpr std::string_view typeName = "AdmobInt1";
    static constexpr void (AdmobInt1::*kShow)() = &AdmobInt1::ShowAd;
};

/// The five AdX interstitial units, through the AdMob client.
class Adxint : public AdMobInterstitial<Adxint, Adxint1, &adxInterstitialUnits> {
public:
    static constexpr std::string_view typeName = "Adxint";
    static constexpr void (Adxint::*kShow)() = &Adxint::ShowAd;
};

/// The five AdX interstitial units again.
class Adxint1 : public AdMobInterstitial<Adxint1, UnityIntAds, &adxInterstitialUnits> {
public:
    static constexpr std::string_view typeName = "Adxint1";
    static constexpr void (Adxint1::*kShow)() = &Adxint1::ShowAd;
};

/// Unity Ads' interstitial placement, the end of the chain.
class UnityIntAds : public SingleInstance<UnityIntAds> {
public:
    static constexpr std::string_view typeName = "UnityIntAds";
    static void describe(engine::ClassBuilder<UnityIntAds>& c);
    static const ShowOperation<UnityIntAds> kShow;

    /// Passed to the Unity Ads client when it is set up.
    bool testMode = false;

    void start() override { wait(); }
    /// Sets the Unity Ads client up with the game's id, when online.
    void wait();
    void ShowInterstitialAd();
};

inline const ShowOperation<UnityIntAds> UnityIntAds::kShow = &UnityIntAds::ShowInterstitialAd;

}  // namespace game
