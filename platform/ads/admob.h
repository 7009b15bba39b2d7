#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/full_screen_ad.h"

namespace ads::admob {

/// A default ad request: no targeting, no extras.
struct AdRequest {};

/// What a rewarded ad's unit pays, as the network tells it.
struct Reward {
    double amount = 0;
    std::string type;
};

/// What both kinds of AdMob ad do: load with a request, say whether they are loaded.
class AdMobAd : public FullScreenAd {
public:
    void loadAd(const AdRequest& request);
    bool isLoaded() const { return ready(); }

protected:
    using FullScreenAd::FullScreenAd;
};

/// An AdMob interstitial for one ad unit (AdX units are served through the same client).
class InterstitialAd : public AdMobAd {
public:
    /// An interstitial that loads and shows through `engine`.
    static std::shared_ptr<InterstitialAd> create(engine::Engine& engine, std::string adUnitId);

    std::function<void()> onAdLoaded;
    std::function<void(const std::string& error)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;

    /// Shows the loaded ad; without one it logs why and does nothing.
    void show();

    InterstitialAd(engine::Engine& engine, std::string adUnitId);

private:
    void loadSucceeded() override;
    void loadFailed(const std::string& error) override;
    void opened() override;
    void closed(ShowEnd end) override;
};

/// An AdMob rewarded ad for one ad unit.
class RewardedAd : public AdMobAd {
public:
    /// A rewarded ad that loads and shows through `engine`.
    static std::shared_ptr<RewardedAd> create(engine::Engine& engine, std::string adUnitId);

    std::function<void()> onAdLoaded;
    std::function<void()> onAdOpening;
    std::function<void(const std::string& message)> onAdFailedToShow;
    /// The video played to its end; comes before `onAdClosed`.
    std::function<void(const Reward& reward)> onUserEarnedReward;
    std::function<void()> onAdClosed;

    /// Shows the loaded ad; without one `onAdFailedToShow` hears why.
    void show();

    RewardedAd(engine::Engine& engine, std::string adUnitId);

private:
    void loadSucceeded() override;
    void opened() override;
    void completed() override;
    void closed(ShowEnd end) override;
};

}  // namespace ads::admob
