#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_load.h"
#include "platform/ads/ad_overlay.h"
#include "platform/engine/system.h"
#include "platform/web/web_request.h"

namespace engine {
class Engine;
}

namespace ads {

/// The ad service the three network clients share: where it is, the loads in flight, the reports of what
/// was shown, and the overlay ads show in. One per engine (`adService(engine)`); the frame loop moves the
/// loads on once a frame and tells their owners on the main thread.
class AdService : public engine::System {
public:
    using LoadDone = std::function<void(const AdLoad&)>;

    explicit AdService(engine::Engine& engine) : engine_(engine) {}

    /// "http://host:port" of the server that runs the ad service; empty (the default): no ad service, every
    /// load fails with "no ad server is set".
    void setServerAddress(std::string address) { server_ = std::move(address); }
    const std::string& serverAddress() const { return server_; }

    /// Starts loading one ad; `done` runs on a later frame, never inside this call, unless the load is
    /// cancelled first. A load that fails is also logged ("Ad load failed: NETWORK UNIT: why").
    std::shared_ptr<AdLoad> load(std::string network, std::string unit, AdFormat format, LoadDone done);
    /// Tells the ad service what happened to a shown ad: "impression", "click" or "complete". `done` gets
    /// whether it was recorded; a failure is also logged.
    void report(const LoadedAd& ad, std::string event, std::function<void(bool)> done = {});
    /// Loads and reports still waiting for an answer.
    size_t inFlight() const { return loads_.size() + reports_.size(); }

    /// Devices whose requests a network treats as tests (the Audience Network client registers them).
    void addTestDevice(const std::string& id);
    const std::vector<std::string>& testDevices() const { return testDevices_; }

    /// The overlay ads show in, made on first use.
    AdOverlay& overlay();

    void frameEnd(float unscaledDt) override;

private:
    struct PendingLoad {
        std::shared_ptr<AdLoad> load;
        LoadDone done;
    };
    struct PendingReport {
        web::WebRequest request;
        std::string what;
        std::function<void(bool)> done;
    };
    void finishLoads();
    void finishReports();

    engine::Engine& engine_;
    std::string server_;
    std::vector<PendingLoad> loads_;
    std::vector<PendingReport> reports_;
    std::vector<std::string> testDevices_;
    engine::Ref<AdOverlay> overlay_;
};

/// The engine's ad service.
AdService& adService(engine::Engine& engine);

}  // namespace ads
