#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/full_screen_ad.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ads::audience {

/// Registers a device whose ad requests the network treats as tests (an identifier 8-4-4-4-12 hexadecimal
/// digits); any other text is refused with a log line.
void addTestDevice(engine::Engine& engine, const std::string& deviceId);

/// What both kinds of Audience Network ad do: load, show and dispose, after which nothing more is heard.
class AudienceAd : public FullScreenAd {
public:
    /// Ties the ad to the object that shows it.
    void registerForAdActivity(engine::GameObject& owner) { tieTo(owner); }
    void loadAd();
    /// Shows the loaded ad; false when there is none or it cannot show.
    bool show();
    /// Lets the ad go: a load stops, nothing more is heard from it.
    void dispose();

protected:
    using FullScreenAd::FullScreenAd;
    bool disposed() const { return disposed_; }

private:
    bool disposed_ = false;
};

/// An Audience Network interstitial for one placement.
class InterstitialAd : public AudienceAd {
public:
    /// An interstitial that loads and shows through `engine`.
    static std::shared_ptr<InterstitialAd> create(engine::Engine& engine, std::string placementId);

    std::function<void()> interstitialAdDidLoad;
    std::function<void(const std::string& error)> interstitialAdDidFailWithError;
    std::function<void()> interstitialAdDidClose;

    InterstitialAd(engine::Engine& engine, std::string placementId);

private:
    void loadSucceeded() override;
    void loadFailed(const std::string& error) override;
    void closed(ShowEnd end) override;
};

/// An Audience Network rewarded video for one placement.
class RewardedVideoAd : public AudienceAd {
public:
    /// A rewarded video that loads and shows through `engine`.
    static std::shared_ptr<RewardedVideoAd> create(engine::Engine& engine, std::string placementId);

    std::function<void()> rewardedVideoAdDidLoad;
    std::function<void(const std::string& error)> rewardedVideoAdDidFailWithError;
    std::function<void()> rewardedVideoAdWillLogImpression;
    std::function<void()> rewardedVideoAdDidClick;
    /// The network's server took the completed view.
    std::function<void()> rewardedVideoAdDidSucceed;
    /// The completed view was not validated, or the server did not answer.
    std::function<void()> rewardedVideoAdDidFail;
    std::function<void()> rewardedVideoAdDidClose;
    /// The ad's screen went away; after a close, or alone when its owner was destroyed while it showed.
    std::function<void()> rewardedVideoAdActivityDestroyed;

    /// Loaded, not shown and not disposed.
    bool isValid() const { return ready() && !disposed(); }

    RewardedVideoAd(engine::Engine& engine, std::string placementId);

private:
    void loadSucceeded() override;
    void loadFailed(const std::string& error) override;
    void opened() override;
    void clicked() override;
    void completionChecked(bool recorded) override;
    void closed(ShowEnd end) override;
};

}  // namespace ads::audience
