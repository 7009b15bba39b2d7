/*
 * Builds the ad layer once, hidden, and reuses its objects for one ad after another. show fills in
 * the picture, holds the engine and keeps the handlers; update counts unscaled time and marks a
 * rewarded video complete; close ends the hold and tells the owner how the ad ended. layOut
 * derives what is visible from the format, the elapsed time and the completed flag, so it has to
 * run after these change.
 */
#include "platform/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"

namespace ads {
namespace {

namespace ui = engine::ui;

// Above every canvas a scene makes.
constexpr int kSortOrder = 1'000'000;
constexpr engine::Color kBackdrop{0.02f, 0.02f, 0.05f, 0.97f};
constexpr engine::Color kBadge{1.0f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color kDark{0.08f, 0.08f, 0.1f, 1.0f};
constexpr engine::Color kTrack{0.3f, 0.3f, 0.34f, 1.0f};

}  // namespace

// Rounds up, so the text reaches 0 only when the time is used up: 11.6 seconds left gives "Reward
// in 12 s", 0.2 gives 1, and a negative rest gives 0.
std::string AdOverlay::countdownText(float secondsLeft) {
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)))) + " s";
}

AdOverlay& AdOverlay::create(engine::Engine& engine) {
    engine::UsingEngine madeIn(engine);
    engine::GameObject* root = ui::canvas(std::string(kRoot), kSortOrder);
    engine.dontDestroyOnLoad(root);
    auto* overlay = root->addComponent<AdOverlay>();
    overlay->build();
    root->setActive(false);
    return *overlay;
}

void AdOverlay::build() {
    engine::GameObject* root = &gameObject();
    // The backdrop takes every press that misses the ad's own buttons.
    ui::stretch(&ui::image("AdBackdrop", root, {}, engine::SpriteName::None, kBackdrop)->gameObject());
    // The picture is itself a button, so a tap on it reaches tapped; its Image is kept for show to
    // fill.
    engine::Button* creative = ui::button(std::string(kCreative), root, {{0.5f, 0.5f}, {0, 10}, {960, 480}},
                                          engine::SpriteName::None, {}, [this] { tapped(); });
    creative_ = creative->gameObject().getComponent<engine::Image>();
    engine::Button* badge = ui::button("AdBadge", root, {{0, 1}, {30, -24}, {64, 40}},
                                       engine::SpriteName::Button, "Ad", {}, kBadge);
    badge->interactable = false;
    if (auto* caption = badge->gameObject().findChild("Text"))
        caption->getComponent<engine::Text>()->color = kDark;
    // What only a video shows: its countdown and how far it has played.
    engine::GameObject* video = ui::widget("AdVideo", root, {});
    ui::stretch(video);
    // The countdown and the bar are children of this object, so layOut hides them with one switch.
    video_ = video;
    countdown_ = ui::text(std::string(kCountdown), video, {{0, 1}, {110, -24}, {360, 40}}, "", 28.0f,
                          engine::colors::white, engine::TextAlign::Left);
    ui::image("AdProgressTrack", video, {{0.5f, 0}, {0, 34}, {960, 10}}, engine::SpriteName::Bar, kTrack);
    progress_ = ui::image(std::string(kProgress), video, {{0.5f, 0}, {0, 34}, {960, 10}},
                          engine::SpriteName::Bar, kBadge);
    progress_->fillMethod = engine::FillMethod::Horizontal;
    close_ = &ui::button(
                  std::string(kClose), root, {{1, 1}, {-24, -20}, {64, 64}}, engine::SpriteName::RoundButton,
                  "X", [this] { close(); }, kDark)
                  ->gameObject();
    skip_ = &ui::button(
                 std::string(kSkip), root, {{1, 0}, {-30, 60}, {200, 60}}, engine::SpriteName::Button, "SKIP",
                 [this] { close(); }, kDark)
                 ->gameObject();
}

bool AdOverlay::show(const LoadedAd& ad, ShowHandlers handlers) {
    if (showing_) return false;
    showing_ = true;
    completed_ = false;
    elapsed_ = 0;
    ad_ = ad;
    handlers_ = std::move(handlers);
    creative_->picture = ad.picture;
    gameObject().setActive(true);
    // Matched by the release in close, or in onDestroy if the overlay goes while an ad shows.
    engine().hold();
    // Without this the buttons would first appear as the last ad left them.
    layOut();
    return true;
}

void AdOverlay::close() {
    if (!showing_) return;
    showing_ = false;
    gameObject().setActive(false);
    creative_->picture.reset();
    engine().release();
    // The state is settled and the handlers are out of the field before the owner hears, so the
    // closed handler may show the next ad at once without its handlers being wiped.
    ShowHandlers handlers = std::move(handlers_);
    handlers_ = {};
    if (handlers.closed) handlers.closed({completed_, false});
}

void AdOverlay::tapped() {
    if (!showing_) return;
    if (!ad_.link.empty()) engine().device().openUrl(ad_.link);
    if (handlers_.clicked) handlers_.clicked();
}

void AdOverlay::update() {
    if (!showing_) return;
    elapsed_ += engine().clock().unscaledDeltaTime;
    const bool video = ad_.format == AdFormat::Rewarded;
    if (video && !completed_ && elapsed_ >= std::max(ad_.seconds, 0.0f)) {
        // Set before the call, so the handler runs once per ad and a close from inside it reports
        // a completed view.
        completed_ = true;
        if (handlers_.completed) handlers_.completed();
    }
    layOut();
}

void AdOverlay::layOut() {
    const bool video = ad_.format == AdFormat::Rewarded;
    // A 15-second video at 6 seconds shows SKIP, "Reward in 9 s" and a bar at 0.4; at 15 SKIP
    // gives way to the close button. A video shorter than kSkipDelay completes first and never
    // offers SKIP.
    close_->setActive(video ? completed_ : elapsed_ >= kCloseDelay);
    skip_->setActive(video && !completed_ && elapsed_ >= kSkipDelay);
    video_->setActive(video);
    if (!video) return;
    countdown_->text = completed_ ? std::string(kRewardEarned) : countdownText(ad_.seconds - elapsed_);
    // A length of zero cannot be divided by, so the bar is drawn full.
    progress_->fillAmount = ad_.seconds > 0 ? std::clamp(elapsed_ / ad_.seconds, 0.0f, 1.0f) : 1.0f;
}

void AdOverlay::onDestroy() {
    if (showing_) engine().release();
    showing_ = false;
}

}  // namespace ads
