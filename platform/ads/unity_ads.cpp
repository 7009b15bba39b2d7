/*
 * Keeps one Placement per placement id and drives it by polling: isReady starts a load when one is
 * due, and a close starts the next. Ready, start, error and finish events go to the listeners, and
 * the end of a show also to its result callback. initialize only records the settings, so the
 * first load waits for an isReady call.
 */
#include "platform/ads/unity_ads.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace ads::unity {

/// One placement's current ad; it loads the next one by itself after each show.
class Advertisement::Placement : public FullScreenAd {
public:
    Placement(Advertisement& client, std::string placementId)
        : FullScreenAd(client.engine_, "unity", std::move(placementId), AdFormat::ServerChosen),
          client_(client) {}

    void ask(double now) {
        // After a failed load, calls before retryAt_ do nothing, so polling every frame does not
        // flood the service.
        if (ready() || loading() || now < retryAt_) return;
        // startLoad ignores the call while an ad is held, so a shown one is forgotten first.
        drop();
        startLoad();
    }
    void show(std::function<void(ShowResult)> onResult) {
        onResult_ = std::move(onResult);
        if (auto why = startShow()) {
            for (Listener* l : client_.listeners())
                l->onUnityAdsDidError("Placement " + unit() + ": " + *why);
            // A refused show still finishes, as Failed, so the caller gets a result.
            end(ShowResult::Failed);
        }
    }

private:
    void loadSucceeded() override { client_.ready(unit()); }
    void loadFailed(const std::string& error) override {
        retryAt_ = engine().clock().unscaledTime + kRetrySeconds;
        engine::log("Unity Ads: placement " + unit() + " has no ad: " + error);
    }
    void opened() override {
        for (Listener* l : client_.listeners()) l->onUnityAdsDidStart(unit());
    }
    void closed(ShowEnd end_) override {
        end(end_.completed ? ShowResult::Finished : ShowResult::Skipped);
        drop();
        startLoad();
    }
    void end(ShowResult result) {
        // Taken out of the field first, so it runs at most once and a listener that starts a show
        // does not have its callback wiped.
        std::function<void(ShowResult)> onResult = std::move(onResult_);
        onResult_ = {};
        client_.finished(unit(), result, onResult);
    }

    Advertisement& client_;
    double retryAt_ = 0;
    std::function<void(ShowResult)> onResult_;
};

Advertisement& advertisement(engine::Engine& engine) {
    return engine.service<Advertisement>();
}

// Kept as a plain pointer, so a listener must be removed before it is destroyed; adding it twice
// has no effect.
void Advertisement::addListener(Listener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void Advertisement::removeListener(Listener* listener) {
    std::erase(listeners_, listener);
}

void Advertisement::initialize(std::string gameId, bool testMode) {
    if (gameId.empty()) {
        engine::log("Unity Ads: cannot initialise without a game id");
        return;
    }
    gameId_ = std::move(gameId);
    testMode_ = testMode;
}

std::shared_ptr<Advertisement::Placement> Advertisement::placement(const std::string& placementId) {
    // operator[] inserts an empty slot for a new id; later calls share the one Placement and its
    // retry time.
    auto& slot = placements_[placementId];
    if (!slot) slot = std::make_shared<Placement>(*this, placementId);
    return slot;
}

bool Advertisement::isReady(const std::string& placementId) {
    if (!isInitialized() || placementId.empty()) return false;
    std::shared_ptr<Placement> p = placement(placementId);
    // The answer comes on a later frame, so the call that starts a load returns false.
    p->ask(engine_.clock().unscaledTime);
    return p->ready();
}

void Advertisement::show(const std::string& placementId, std::function<void(ShowResult)> onResult) {
    if (!isInitialized()) {
        for (Listener* l : listeners()) l->onUnityAdsDidError("Unity Ads is not initialised");
        return finished(placementId, ShowResult::Failed, onResult);
    }
    placement(placementId)->show(std::move(onResult));
}

void Advertisement::ready(const std::string& placementId) {
    for (Listener* l : listeners()) l->onUnityAdsReady(placementId);
}

void Advertisement::finished(const std::string& placementId, ShowResult result,
                             const std::function<void(ShowResult)>& onResult) {
    // Listeners hear the result before the caller's own callback does.
    for (Listener* l : listeners()) l->onUnityAdsDidFinish(placementId, result);
    if (onResult) onResult(result);
}

}  // namespace ads::unity
