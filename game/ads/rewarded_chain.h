#pragma once

#include <string>
#include <string_view>

#include "game/ads/rewarded_wrappers.h"
#include "platform/ads/unity_ads.h"

namespace game {

// The rewarded-video chain, head first: FacebookadManagervideo.ShowRewardedVideo. It pays no reward; the
// networks' reward events are only written to the debug log.

class FacebookadManagervideo1;
class AdmobVdo;
class AdmobVdo1;
class Adxvdo;
class Adxvdo1;
class UnityVideoAds;

/// Audience Network, the head of the chain.
class FacebookadManagervideo : public AudienceRewarded<FacebookadManagervideo, FacebookadManagervideo1> {
public:
    static constexpr std::string_view typeName = "FacebookadManagervideo";
    static constexpr void (FacebookadManagervideo::*kShow)() = &FacebookadManagervideo::ShowRewardedVideo;
};

/// Audience Network, the same placement.
class FacebookadManagervideo1 : public AudienceRewarded<FacebookadManagervideo1, AdmobVdo> {
public:
    static constexpr std::string_view typeName = "FacebookadManagervideo1";
    static constexpr void (FacebookadManagervideo1::*kShow)() = &FacebookadManagervideo1::ShowRewardedVideo;
};

/// AdMob's rewarded unit.
class AdmobVdo : public AdMobRewarded<AdmobVdo, AdmobVdo1, &admobVideoUnit> {
public:
    static constexpr std::string_view typeName = "AdmobVdo";
    static constexpr void (AdmobVdo::*kShow)() = &AdmobVdo::ShowRewardAdd;
};

/// AdMob's rewarded unit again.
class AdmobVdo1 : public AdMobRewarded<AdmobVdo1, Adxvdo, &admobVideoUnit> {
public:
    static constexpr std::string_view typeName = "AdmobVdo1";
    static constexpr void (AdmobVdo1::*kShow)() = &AdmobVdo1::ShowRewardAdd;
};

/// The five AdX rewarded units, through the AdMob client.
class Adxvdo : public AdMobRewarded<Adxvdo, Adxvdo1, &adxVideoUnit> {
public:
    static constexpr std::string_view typeName = "Adxvdo";
    static constexpr void (Adxvdo::*kShow)() = &Adxvdo::ShowRewardAdd;
};

/// The five AdX rewarded units again.
class Adxvdo1 : public AdMobRewarded<Adxvdo1, UnityVideoAds, &adxVideoUnit> {
public:
    static constexpr std::string_view typeName = "Adxvdo1";
    static constexpr void (Adxvdo1::*kShow)() = &Adxvdo1::ShowRewardAdd;
};

/// Unity Ads' rewarded placement: the end of the chain, also called directly. Lives for the whole run.
class UnityVideoAds : public SingleInstance<UnityVideoAds>, public ads::unity::Listener {
public:
    static constexpr std::string_view typeName = "UnityVideoAds";
    static void describe(engine::ClassBuilder<UnityVideoAds>& c);
    static const ShowOperation<UnityVideoAds> kShow;

    /// Passed to the Unity Ads client when it is set up.
    bool testMode = false;

    void start() override { wait(); }
    /// Listens to the Unity Ads client and sets it up with the game's id, when online.
    void wait();
    void ShowRewardedVideo();

    void onUnityAdsDidFinish(const std::string& placementId, ads::unity::ShowResult result) override;
    void onDestroy() override;
};

inline const ShowOperation<UnityVideoAds> UnityVideoAds::kShow = &UnityVideoAds::ShowRewardedVideo;

}  // namespace game
