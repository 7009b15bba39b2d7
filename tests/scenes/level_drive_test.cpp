#include <gtest/gtest.h>

#include "game/data/preference_keys.h"
#include "game/level/camera_lerp_sr.h"
#include "game/level/parking_destination.h"
#include "game/level/reverse_gear_sr.h"
#include "platform/engine/ui.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/orbit_camera.h"
#include "tests/scenes/level_session.h"

namespace {

namespace keys = game::keys;

// One physics step a frame: the same drive in fewer frames.
constexpr float kFrame = 0.02f;

// Every vehicle the level holds: the view button's orbit camera circles the one being driven.
TEST(LevelDriveTest, TheOrbitViewFollowsTheActiveVehicleForEveryChoice) {
    for (int car = 0; car < 6; ++car) {
        SCOPED_TRACE(car);
        scenetest::LevelSession s;
        s.startLevel(1, game::NormalMode, 2, car);
        s.run("call LevelManager.startEngineButton\nframes 2\nclick ViewButton\nframes 2\n");
        auto* orbit = s.engine().findObjectOfType<vehicle::OrbitCamera>();
        ASSERT_NE(orbit, nullptr) << "the orbit camera is on";
        EXPECT_EQ(orbit->target.get(), s.manager().playerCar.get());
        EXPECT_TRUE(orbit->target->activeInHierarchy());
        EXPECT_EQ(orbit->playerSr.get(), s.manager().PlayerSrObj.get());
    }
}

// The view button (or C) during the fly-over ends it on the chase camera; the level then plays to the end.
TEST(LevelDriveTest, TheViewButtonDuringTheIntroSkipsItAndTheLevelPlaysOn) {
    for (const char* skip : {"click ViewButton\n", "key down c\nframes 1\nkey up c\n",
                             "touch down 1 640 500\n", "call LevelManager.startEngineButton\n"}) {
        SCOPED_TRACE(skip);
        scenetest::LevelSession s(kFrame);
        s.startLevel(1, game::NormalMode, 0, 0);
        s.run("frames 20\n");
        auto* intro = s.engine().findObjectOfType<game::CameraLerpSR>(true);
        ASSERT_TRUE(intro && intro->enabled()) << "the intro is flying";
        s.run(std::string(skip) + "frames 2\n");
        EXPECT_FALSE(intro->enabled());
        auto* chase = s.engine().findObjectOfType<vehicle::ChaseCamera>();
        ASSERT_NE(chase, nullptr);
        EXPECT_TRUE(chase->enabled());
        EXPECT_EQ(s.engine().findObjectOfType<vehicle::OrbitCamera>(), nullptr) << "no orbit camera on";
        const engine::Vec3 before = intro->transform().position();
        s.run("frames 30\n");
        EXPECT_LT(glm::distance(chase->transform().position(), s.manager().playerCar->transform().position()),
                  12.0f)
            << "the chase camera follows the vehicle, not the intro's path (it was at " << before.x << ")";
        EXPECT_EQ(s.run("call LevelManager.startEngineButton\ncall LevelManager.SeatBeltButton\nautopilot\n"),
                  "autopilot parked\n");
        EXPECT_FALSE(intro->enabled());
    }
}

TEST(LevelDriveTest, ACleanLevelIsNotChargedForAnEarlierLevelsDamage) {
    scenetest::LevelSession s(kFrame);
    s.prefs().setInt(keys::Damage, 5000);
    s.prefs().setInt(keys::Tcoins, 100);
    s.startLevel(1, game::NormalMode, 0, 0);
    ASSERT_EQ(s.run("call LevelManager.startEngineButton\ncall LevelManager.SeatBeltButton\nautopilot\n"),
              "autopilot parked\n");
    const auto* goal = s.engine().findObjectOfType<game::ParkingDestination>();
    EXPECT_EQ(s.prefs().getInt(keys::Damage), 0);
    EXPECT_GT(goal->totalBonus, 0);
    EXPECT_EQ(s.prefs().getInt(keys::Tcoins), 100 + goal->totalBonus);
    EXPECT_EQ(s.run("text DamageValue\n"), "text DamageValue $ 0\n");
}

// Backing up on the brake pedal (the keyboard's down key) shows R on the gear line and the D / R button.
TEST(LevelDriveTest, TheDashboardShowsSpeedAndReverseDrivenByTheKeyboard) {
    scenetest::LevelSession s;
    s.startLevel(1, game::NormalMode, 0, 0);
    s.run("call LevelManager.startEngineButton\nkey down up\nseconds 2\n");
    const std::string speed = s.run("text SpeedText\n");
    EXPECT_NE(speed.find(" km/h"), std::string::npos) << speed;
    EXPECT_NE(speed, "text SpeedText 0 km/h\n");
    EXPECT_EQ(s.run("text GearText\n").rfind("text GearText ", 0), 0u);
    s.run("key up up\nkey down down\nseconds 4\n");
    EXPECT_EQ(s.run("text GearText\n"), "text GearText R\n");
    auto* button = s.engine().findObjectOfType<game::ReverseGearSR>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getComponent<engine::Image>()->sprite, button->gearSP[1]);
    s.run("key up down\nkey down up\nseconds 3\n");
    EXPECT_EQ(button->getComponent<engine::Image>()->sprite, button->gearSP[0]);
}

}  // namespace

// The start ritual played on the keyboard: each of its buttons shows that its step is done, so a player can
// tell a fastened belt from one still open.
TEST(LevelDriveTest, TheStartButtonsShowTheirStepDone) {
    struct Case {
        const char* key;
        const char* button;
        engine::SpriteName before, after;
    };
    const Case cases[] = {
        {"e", "EngineStartButton", engine::SpriteName::EngineStart, engine::SpriteName::EngineRunning},
        {"b", "SeatBeltButton", engine::SpriteName::SeatBelt, engine::SpriteName::SeatBeltFastened},
    };
    scenetest::LevelSession s;
    s.startLevel(1, game::NormalMode, 0, 0);
    s.run("seconds 1\n");
    for (const Case& c : cases) {
        const engine::GameObject* button = s.engine().find(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        const auto* image = button->getComponent<engine::Image>();
        EXPECT_EQ(image->sprite, c.before) << c.button;
        s.run(std::string("key down ") + c.key + "\nframes 2\nkey up " + c.key + "\nframes 1\n");
        EXPECT_EQ(image->sprite, c.after) << c.button;
    }
}

// The controls chosen in the level's settings are the ones on the screen once the settings close, whether
// they were opened while driving or from the pause panel.
TEST(LevelDriveTest, TheControlsChosenInTheLevelShowWhenItsSettingsClose) {
    struct Case {
        const char* open;
        const char* close;
    };
    const Case cases[] = {
        {"click SettingsButton\n", "click SettingsCloseButton\n"},
        {"click PauseButton\nclick PauseSettingsButton\n", "click SettingsCloseButton\nclick ResumeButton\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        scenetest::LevelSession s;
        s.startLevel(1, game::NormalMode, 0, 0);
        s.run("call LevelManager.startEngineButton\nframes 2\n");
        const std::string shown = "active SteeringWheel\nactive SteerArrows\ntext ControlsButton/Text\n";
        EXPECT_EQ(s.run(shown),
                  "active SteeringWheel yes\nactive SteerArrows no\ntext ControlsButton/Text WHEEL\n");
        s.run(std::string(c.open) + "frames 1\nclick ControlsButton\nframes 1\n" + c.close + "frames 2\n");
        EXPECT_EQ(s.run(shown),
                  "active SteeringWheel no\nactive SteerArrows yes\ntext ControlsButton/Text BUTTONS\n");
        EXPECT_EQ(s.run("get VehicleController.steeringWheelInput\n"),
                  "get VehicleController.steeringWheelInput false\n");
        s.run(std::string(c.open) + "frames 1\nclick ControlsButton\nframes 1\n" + c.close + "frames 2\n");
        EXPECT_EQ(s.run(shown),
                  "active SteeringWheel yes\nactive SteerArrows no\ntext ControlsButton/Text WHEEL\n");
    }
}

// With R chosen on its button (the r key), the up key backs the vehicle as the accelerator pedal does.
TEST(LevelDriveTest, TheUpKeyBacksTheVehicleWithReverseChosen) {
    scenetest::LevelSession s;
    s.startLevel(1, game::NormalMode, 0, 0);
    s.run(
        "call LevelManager.startEngineButton\nframes 2\nkey down r\nframes 2\nkey up r\nkey down up\nseconds "
        "3\n");
    auto* car = s.engine().findObjectOfType<vehicle::VehicleController>();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->reversing());
    EXPECT_GT(car->speed, 3.0f);
    EXPECT_EQ(s.run("text GearText\n"), "text GearText R\n");
}
