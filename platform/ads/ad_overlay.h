#pragma once

#include <functional>
#include <string_view>

#include "platform/ads/ad_types.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ui.h"

namespace ads {

/// What a shown ad tells the network client that showed it.
struct ShowHandlers {
    /// The creative was tapped (its link has been opened).
    std::function<void()> clicked;
    /// A video played to its end; comes before `closed`.
    std::function<void()> completed;
    /// The ad left the screen.
    std::function<void(ShowEnd)> closed;
};

/// The full-screen ad layer: a canvas above the game and every other canvas, taking all input while it shows
/// and holding the engine (game clock, sound, the game's keys and touches) without touching the time scale.
/// Headless runs make the same objects, so scripts press its buttons by name.
class AdOverlay : public engine::Component {
public:
    // Object names, for scripts and tests.
    static constexpr std::string_view kRoot = "AdOverlay";
    static constexpr std::string_view kCreative = "AdCreative";
    static constexpr std::string_view kClose = "AdCloseButton";
    static constexpr std::string_view kSkip = "AdSkipButton";
    static constexpr std::string_view kCountdown = "AdCountdown";
    static constexpr std::string_view kProgress = "AdProgress";
    /// Seconds before an interstitial's close button shows, and before a video may be skipped.
    static constexpr float kCloseDelay = 2.0f;
    static constexpr float kSkipDelay = 5.0f;
    /// The countdown's text before and after the end of a video.
    static std::string countdownText(float secondsLeft);
    static constexpr std::string_view kRewardEarned = "Reward earned";

    /// Makes the overlay's objects (hidden), kept across scene loads.
    static AdOverlay& create(engine::Engine& engine);

    bool showing() const { return showing_; }
    /// Puts the ad on the screen; false (nothing shown) while another ad is showing.
    bool show(const LoadedAd& ad, ShowHandlers handlers);
    /// Takes the ad off the screen.
    void close();
    /// Seconds the current ad has been on the screen (unscaled).
    float shownFor() const { return elapsed_; }

    void update() override;
    void onDestroy() override;

private:
    void build();
    void tapped();
    void layOut();

    bool showing_ = false;
    bool completed_ = false;
    float elapsed_ = 0;
    LoadedAd ad_;
    ShowHandlers handlers_;
    engine::Ref<engine::Image> creative_, progress_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::GameObject> close_, skip_, video_;
};

}  // namespace ads
