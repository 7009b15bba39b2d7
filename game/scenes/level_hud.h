#pragma once

#include <array>

#include "platform/engine/tween_animation.h"
#include "platform/engine/ui.h"
#include "platform/vehicle/control_button.h"
#include "platform/vehicle/driver_input.h"
#include "platform/vehicle/steering_wheel.h"

namespace game::levels {

/// The on-screen driving controls.
struct DrivingControls {
    engine::Ref<engine::GameObject> root;
    /// Accelerator, brake, steer left, steer right, handbrake, in the vehicle's order.
    std::array<engine::Ref<vehicle::ControlButton>, 5> buttons;
    engine::Ref<vehicle::SteeringWheel> wheel;
    engine::Ref<engine::GameObject> arrows;
    engine::Ref<engine::Image> reverseImage;
    engine::Ref<engine::Button> horn;
};

/// What the player watches while driving, and the start-ritual buttons.
struct DrivingDisplay {
    engine::Ref<engine::Text> distance, gear, speed, clock, stage, collisions, energyCaption;
    engine::Ref<engine::GameObject> health;
    engine::Ref<engine::Image> energyFill, fuelFill;
    engine::Ref<engine::Button> pause, settings, view;
    engine::Ref<engine::Button> engineStart, seatBelt;
    engine::Ref<engine::Image> engineStartImage, seatBeltImage;
    engine::Ref<engine::TweenAnimation> engineStartAnim, seatBeltAnim;
    engine::Ref<engine::GameObject> help1, help2;
};

/// The pause panel with its buttons.
struct PausePanel {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::TweenAnimation> anim;
    engine::Ref<engine::Button> resume, retry, home, settings;
};

/// The in-level sound and control settings.
struct SettingsPanel {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::TweenAnimation> anim;
    engine::Ref<engine::Button> musicOff, musicOn, vehicleSoundOff, vehicleSoundOn, controls, close;
    engine::Ref<engine::Text> controlsCaption;
};

/// The level-complete panel: result lines with their captions, stars, the bonus summary and the buttons.
struct CompletePanel {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> distanceValue, damageValue, rewardValue, totalValue, coinsValue;
    engine::Ref<engine::Text> distanceCaption, travelTimeCaption, damageCaption, timeBonusCaption;
    /// Three stars, two, one, and the shine behind them that a finish without stars puts out (the empty row
    /// under them always shows).
    std::array<engine::Ref<engine::GameObject>, 4> stars;
    std::array<engine::Ref<engine::Text>, 4> bonusLines;
    engine::Ref<engine::Button> next, retry, home;
};

/// The level-failed panel.
struct FailedPanel {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Button> retry, home;
    /// The rewarded offers: continue the level, skip it.
    engine::Ref<engine::Button> continueOffer, skipOffer;
    /// Says so when an offer is pressed while no video is ready.
    engine::Ref<engine::Text> noVideo;
};

/// Every widget of a level scene's screens.
struct LevelHud {
    DrivingControls controls;
    DrivingDisplay display;
    PausePanel pause;
    SettingsPanel settings;
    CompletePanel complete;
    FailedPanel failed;
    engine::Ref<engine::GameObject> loading;
};

/// Builds the driving screen, the panels and the loading overlay; `mode` picks the energy or fuel bar.
LevelHud buildLevelHud(int mode);

/// The driving screen alone (controls and displays).
void buildDrivingScreen(LevelHud& hud, int mode);
/// The panels and the loading overlay.
void buildLevelPanels(LevelHud& hud, int mode);

}  // namespace game::levels
