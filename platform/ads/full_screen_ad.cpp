/*
 * Carries an ad from load to close: startLoad queues it with the ad service, loadDone keeps the
 * result, and startShow gives the overlay handlers that send the reports and call the derived
 * class's hooks. load_, ad_ and shown_ hold the stage it has reached. ad_ stays set after a show,
 * so drop must run before another load.
 */
#include "platform/ads/full_screen_ad.h"

#include "platform/ads/ad_service.h"

namespace ads {

FullScreenAd::FullScreenAd(engine::Engine& engine, std::string network, std::string unit, AdFormat format)
    : engine_(engine), network_(std::move(network)), unit_(std::move(unit)), format_(format) {}

FullScreenAd::~FullScreenAd() {
    drop();
}

void FullScreenAd::startLoad() {
    if (load_ || ad_) return;
    // Weak, so a load in flight does not keep an abandoned ad alive.
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    load_ = adService(engine_).load(network_, unit_, format_, [self](const AdLoad& load) {
        if (auto ad = self.lock()) ad->loadDone(load);
    });
}

void FullScreenAd::loadDone(const AdLoad& load) {
    // Cleared first, so that a hook can start another load.
    load_.reset();
    if (load.state() != AdLoad::State::Loaded) return loadFailed(load.error());
    ad_ = load.ad();
    loadSucceeded();
}

void FullScreenAd::drop() {
    if (load_) load_->cancel();
    load_.reset();
    ad_.reset();
    shown_ = false;
}

std::optional<std::string> FullScreenAd::startShow() {
    if (!ready()) return std::string(shown_ ? "the ad was shown already" : "no ad is loaded");
    AdService& service = adService(engine_);
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    // A copy, because drop may clear ad_ while the overlay still shows it.
    const LoadedAd ad = *ad_;
    ShowHandlers handlers;
    handlers.clicked = [self, ad, &service] {
        service.report(ad, "click");
        self->clicked();
    };
    handlers.completed = [self, ad, &service] {
        service.report(ad, "complete", [self](bool recorded) { self->completionChecked(recorded); });
        self->completed();
    };
    handlers.closed = [self, tied = static_cast<bool>(owner_)](ShowEnd end) {
        end.ownerGone = tied && !self->owner_;
        self->closed(end);
    };
    // A refusal leaves shown_ false, so the ad can be tried again later.
    if (!service.overlay().show(ad, std::move(handlers))) return std::string("another ad is on the screen");
    shown_ = true;
    service.report(ad, "impression");
    opened();
    return std::nullopt;
}

}  // namespace ads
