#pragma once

#include <string>
#include <string_view>

#include "game/level/parking_destination.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/component.h"
#include "platform/engine/timed_notice.h"
#include "platform/engine/ui.h"

namespace game {

/// The rewarded offers of the level and menu screens: free cash (offer 0), continue a failed level (1) and
/// skip a level (2), and the reward routine that pays them once a video for the offer has been watched.
class UnityAdsExample : public engine::Component {
public:
    static constexpr std::string_view typeName = "UnityAdsExample";
    static void describe(engine::ClassBuilder<UnityAdsExample>& c);
    /// The Unity Ads placement the offers show.
    static constexpr const char* kPlacement = "rewardedVideo";
    /// The time a continue gives a later time-mode level, or any whose time ran out.
    static constexpr float kContinueSeconds = 10.0f;
    /// The time a continue takes from an early time-mode level that failed with time left.
    static constexpr float kEarlyLevelContinueCost = 5.0f;

    /// The offer last pressed (also stored in "btnindex").
    int buttonIndex = 0;
    engine::Ref<engine::GameObject> levelFailedObj;
    engine::Ref<engine::GameObject> controllObj;
    engine::Ref<engine::Image> progressBarImg;
    engine::Ref<ParkingDestination> parkDestObj;
    /// Shown for a few seconds when an offer is pressed while it has nothing to show, so the press is
    /// answered.
    engine::Ref<engine::Text> noticeTxt;
    /// How long that notice stays, in unscaled seconds (the result panels stop game time).
    static constexpr float kNoticeSeconds = 3.0f;
    /// What the notice says when no video is ready.
    static constexpr const char* kNoVideo = "No video right now: try again in a moment";

    void start() override;
    void update() override;
    /// An offer button: the interstitial chain, then the offer is recorded.
    void buttonIndexShow(int index);
    /// The reward routine, with a video's show result: 0 failed, 1 skipped, 2 finished.
    void HandleShowResult(int result);
    /// The cash store's free-cash request.
    void FreeCashMenu();
    /// Shows the "rewardedVideo" placement when it is ready and hands its result to the reward routine once;
    /// when no video is ready it logs so and shows the notice.
    void ShowRewardedAd();
    /// Shows `text` on the notice for `kNoticeSeconds`.
    void showNotice(const std::string& text);

private:
    void continueLevel();
    void skipLevel();
    engine::Routine showWhenScreenIsFree();
    engine::TimedNotice notice_;
};

}  // namespace game
