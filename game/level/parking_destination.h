#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/data/run_context.h"
#include "game/rules/parking.h"
#include "game/rules/scoring.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/collider.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/ui.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

/// The parking goal of a level: the level completes once the vehicle stands still wholly inside its bay (a
/// free-mode gateway as soon as anything enters it); it also runs the level clock (up in normal mode, down in
/// time mode with a gauge) and fills the result panel and pays the coins.
class ParkingDestination : public engine::Component {
public:
    static constexpr std::string_view typeName = "ParkingDestination";
    static void describe(engine::ClassBuilder<ParkingDestination>& c);

    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    /// The on-screen driving controls.
    ObjectRef Controller;
    /// Display of the collision limit.
    TextRef CollistionCountText;
    /// The level-failed panel.
    ObjectRef FailedMenu;
    /// The level-complete panel.
    ObjectRef LevComptMenu;
    /// Level clock: seconds part and whole minutes; in time mode the scene sets the limit here.
    float seconds = 0.0f;
    float minutes = 0.0f;
    /// The four reward lines of the achievement summary.
    std::array<TextRef, 4> levcp;
    /// Star displays: [0] three stars, [1] two, [2] one; [3] hidden at zero stars.
    std::array<ObjectRef, 4> stars;
    int totalBonus = 0;
    /// Hits left before the collision limit fails the level.
    int CollisionCount = 0;
    int bonusCash = 0;
    engine::Ref<vehicle::VehicleController> mycarController;
    /// 1 once the time-out has failed the level.
    int tcounter = 0;
    TextRef distTravelTxt;
    TextRef damageTxt;
    TextRef rewardsTxt;
    TextRef totalBonusTxt;
    /// Result line: the "Coins" of the vehicle list the completion paid.
    TextRef coinsEarnedTxt;
    /// Time mode: the limit at start, the time used after completion.
    float min1 = 0.0f;
    float sec1 = 0.0f;
    TextRef TravellTimeMsg;
    TextRef TimeBonusMsg;
    TextRef distancetextMsg;
    TextRef damagetextMsg;
    ObjectRef finishedObj;
    /// Time mode: the limit in seconds, and the seconds driven with no panel showing.
    float MaxTime = 0.0f;
    float ActiveTime = 0.0f;
    engine::Ref<engine::Image> slowDownFillImg;
    /// The clock display.
    TextRef _text;
    /// The bay's lines: white while the vehicle is out, yellow while it is partly in, green while it is in.
    engine::MaterialRef bayLines;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    /// Clock steps, down (time mode) and up.
    void TimeDown();
    void TimeUp();
    /// Fills the result panel and credits the coins.
    void showBonus();
    /// Stores the stars of the level from the clock.
    void StarBonus();
    /// Keeps the best time and pays the extra coins.
    void LevelComptBonus();
    /// Fills the star displays and the summary lines.
    void showLevelComptAchievment();
    std::string ReadBestTime();
    std::string ReadCurrentTIme();

    /// The clock as the display shows it while running ("01:42").
    std::string clockText() const;
    /// How much of the vehicle stands in the bay, as of the last frame.
    rules::BayFit bayFit() const { return fit_; }

private:
    Preferences prefs() const { return context(engine()).prefs(); }
    rules::ClockTime clock() const { return {minutes, seconds}; }
    void timeOutCheck();
    void silenceAfterJingle();
    void updateTimeGauge();
    void checkParking();
    void showBayFit(rules::BayFit before);
    /// The finish marker above this level's bay (null when the level has none).
    engine::GameObject* finishMarker();
    void completeLevel();
    void unlockNextLevel();
    void freeModeGateway();

    rules::ParkingCheck parking_;
    rules::BayFit fit_ = rules::BayFit::Out;
};

}  // namespace game
