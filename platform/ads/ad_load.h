#pragma once

#include <optional>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/web/web_request.h"

namespace engine {
class Engine;
}

namespace ads {

/// One ad being fetched from the ad service: the ad request, then the creative's picture. The AdService moves
/// it on once a frame and tells its owner on the first frame it is finished, never inside the call that
/// started it.
class AdLoad {
public:
    enum class State { Asking, Fetching, Loaded, Failed, Cancelled };

    /// A load through the engine's web client, on behalf of the engine's device.
    AdLoad(engine::Engine& engine, std::string serverAddress, std::string network, std::string unit,
           AdFormat format);

    State state() const { return state_; }
    bool finished() const { return state_ != State::Asking && state_ != State::Fetching; }
    /// The ad, once loaded.
    const LoadedAd& ad() const { return ad_; }
    /// Why it failed: "no fill", "frequency cap", a network error or a bad answer.
    const std::string& error() const { return error_; }
    /// Stops it; its owner is not told.
    void cancel();
    /// Moves the load on when its current request is done.
    void poll();

private:
    void start();
    void readAnswer();
    void fail(std::string error);

    engine::Engine& engine_;
    std::string server_;
    State state_ = State::Asking;
    LoadedAd ad_;
    std::string error_;
    std::optional<web::WebRequest> request_;
    bool started_ = false;
};

/// The kind names the ad service uses.
const char* formatName(AdFormat format);

}  // namespace ads
