#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_load.h"
#include "platform/ads/ad_types.h"
#include "platform/engine/game_object.h"

namespace ads {

/// Calls a network callback if the game set one.
template <class Handler, class... Args>
void raise(const Handler& handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

/// What the three networks' full-screen ads share: one load from the ad service, one show in the overlay,
/// reports of the impression, taps and a completed view. A network's ad class derives from it and turns the
/// steps into its own callbacks. Made with std::make_shared: a shown ad keeps itself alive until it closes,
/// so its close is heard even when its owner has already moved on to a new ad. An ad loads and shows through
/// the engine it was made in.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    /// Loaded and not shown yet.
    bool ready() const { return ad_.has_value() && !shown_; }
    bool loading() const { return load_ != nullptr; }
    const std::string& unit() const { return unit_; }

protected:
    FullScreenAd(engine::Engine& engine, std::string network, std::string unit, AdFormat format);

    engine::Engine& engine() const { return engine_; }

    /// Asks the ad service for an ad (ignored while a load runs or once one is loaded).
    void startLoad();
    /// Puts the loaded ad on the screen; the reason when it cannot be shown.
    std::optional<std::string> startShow();
    /// Stops a load and forgets the ad.
    void drop();
    /// Ties the ad to an object; an ad that closes after its object has gone says so (ShowEnd::ownerGone).
    void tieTo(engine::GameObject& owner) { owner_ = &owner; }

    virtual void loadSucceeded() {}
    virtual void loadFailed(const std::string& /*error*/) {}
    virtual void opened() {}
    virtual void clicked() {}
    virtual void completed() {}
    /// The completed view's report has been answered: `recorded` when the ad service took it.
    virtual void completionChecked(bool /*recorded*/) {}
    virtual void closed(ShowEnd /*end*/) {}

private:
    void loadDone(const AdLoad& load);

    engine::Engine& engine_;
    std::string network_, unit_;
    AdFormat format_;
    std::shared_ptr<AdLoad> load_;
    std::optional<LoadedAd> ad_;
    bool shown_ = false;
    engine::Ref<engine::GameObject> owner_;
};

}  // namespace ads
