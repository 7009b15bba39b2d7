#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/full_screen_ad.h"
#include "platform/engine/system.h"

namespace engine {
class Engine;
}

namespace ads::unity {

/// How a show ended.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

/// Hears the Unity Ads client's events.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void onUnityAdsReady(const std::string& /*placementId*/) {}
    virtual void onUnityAdsDidError(const std::string& /*message*/) {}
    virtual void onUnityAdsDidStart(const std::string& /*placementId*/) {}
    virtual void onUnityAdsDidFinish(const std::string& /*placementId*/, ShowResult /*result*/) {}
};

/// The Unity Ads client of one engine (`advertisement(engine)`): after `initialize` it keeps one ad loaded
/// for every placement it has been asked about, loads the next after each show, and shows a placement's ad
/// in the overlay. The ad service knows whether a placement is a picture or a video.
class Advertisement : public engine::System {
public:
    explicit Advertisement(engine::Engine& engine) : engine_(engine) {}

    void addListener(Listener* listener);
    void removeListener(Listener* listener);
    /// Sets the game up; an empty game id is refused with a log line.
    void initialize(std::string gameId, bool testMode);
    bool isInitialized() const { return !gameId_.empty(); }
    bool testMode() const { return testMode_; }
    /// Whether the placement has an ad loaded. Asking about a placement starts its load; after a failed load
    /// it is asked for again no sooner than kRetrySeconds later.
    bool isReady(const std::string& placementId);
    /// Shows the placement's ad; `onResult`, when given, hears once how it ended (also when it cannot show).
    void show(const std::string& placementId, std::function<void(ShowResult)> onResult = {});

    static constexpr double kRetrySeconds = 30.0;

private:
    class Placement;
    friend class Placement;
    std::shared_ptr<Placement> placement(const std::string& placementId);
    void finished(const std::string& placementId, ShowResult result,
                  const std::function<void(ShowResult)>& onResult);
    void ready(const std::string& placementId);
    std::vector<Listener*> listeners() const { return listeners_; }

    engine::Engine& engine_;
    std::string gameId_;
    bool testMode_ = false;
    std::vector<Listener*> listeners_;
    std::map<std::string, std::shared_ptr<Placement>> placements_;
};

/// The engine's Unity Ads client.
Advertisement& advertisement(engine::Engine& engine);

}  // namespace ads::unity
