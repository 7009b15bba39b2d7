/*
 * Keeps the loads and reports in flight and settles them at the end of each frame. load and report
 * only start the work and queue it with its callback; frameEnd then moves finished entries out of
 * the queues and calls those callbacks. They run after a queue has been walked, since a handler
 * may add to it.
 */
#include "platform/ads/ad_service.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/web/form.h"

namespace ads {

AdService& adService(engine::Engine& engine) {
    return engine.service<AdService>();
}

std::shared_ptr<AdLoad> AdService::load(std::string network, std::string unit, AdFormat format,
                                        LoadDone done) {
    auto load = std::make_shared<AdLoad>(engine_, server_, std::move(network), std::move(unit), format);
    // The queue shares ownership, so the load stays alive while it is polled; a cancelled one is
    // dropped on the next pass without a call to done.
    loads_.push_back({load, std::move(done)});
    return load;
}

void AdService::report(const LoadedAd& ad, std::string event, std::function<void(bool)> done) {
    web::Form form;
    form.addField("adId", std::to_string(ad.adId));
    form.addField("event", event);
    // The second field is only for the log, as in "click of admob ad 42".
    PendingReport report{web::WebRequest::post(server_ + "/ads/event", form),
                         event + " of " + ad.network + " ad " + std::to_string(ad.adId), std::move(done)};
    report.request.send(engine_);
    reports_.push_back(std::move(report));
}

void AdService::addTestDevice(const std::string& id) {
    if (std::find(testDevices_.begin(), testDevices_.end(), id) == testDevices_.end())
        testDevices_.push_back(id);
}

AdOverlay& AdService::overlay() {
    if (!overlay_) overlay_ = &AdOverlay::create(engine_);
    return *overlay_;
}

void AdService::frameEnd(float) {
    finishLoads();
    finishReports();
}

// Owners are told after the list is settled, so a handler may start the next load at once.
void AdService::finishLoads() {
    std::vector<PendingLoad> finished;
    std::erase_if(loads_, [&](PendingLoad& pending) {
        pending.load->poll();
        if (!pending.load->finished()) return false;
        if (pending.load->state() != AdLoad::State::Cancelled) finished.push_back(std::move(pending));
        return true;
    });
    for (PendingLoad& pending : finished) {
        // The pending entry keeps the load alive here even if its owner lets go of it inside done.
        const AdLoad& load = *pending.load;
        // Without a server no ad can load, as when offline; that needs no line per load.
        if (load.state() == AdLoad::State::Failed && !server_.empty())
            engine::log("Ad load failed: " + load.ad().network + " " + load.ad().unit + ": " + load.error());
        if (pending.done) pending.done(load);
    }
}

void AdService::finishReports() {
    std::vector<PendingReport> finished;
    std::erase_if(reports_, [&](PendingReport& pending) {
        if (!pending.request.isDone()) return false;
        finished.push_back(std::move(pending));
        return true;
    });
    for (PendingReport& pending : finished) {
        // Whatever ends without success is logged and passed on as false; it is not sent again.
        const bool recorded = pending.request.result() == web::Result::Success;
        if (!recorded) engine::log("Ad report failed: " + pending.what + ": " + pending.request.error());
        if (pending.done) pending.done(recorded);
    }
}

}  // namespace ads
