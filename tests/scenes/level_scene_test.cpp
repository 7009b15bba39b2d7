/*
 * Checks that the level scenes are built from the level data as expected and that their buttons,
 * keys, crash zones and gateway do what the player sees. A test starts a LevelSession with a
 * scene, mode, level index and vehicle index, drives it with script lines, then reads the result
 * from script replies, stored preferences or the scene's objects. Scripts run in order and frames
 * pass only where a script asks for them, so a check made right after a click sees the state
 * before the next frame. Panels that are closed and tracks that are switched off are still looked
 * up by name, through object() and active().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "game/data/preference_keys.h"
#include "game/level/level_crashed.h"
#include "game/level/parking_destination.h"
#include "game/level/reverse_gear_sr.h"
#include "game/scenes/level_data.h"
#include "platform/engine/camera.h"
#include "platform/engine/ui.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/orbit_camera.h"
#include "platform/vehicle/vehicle_controller.h"
#include "tests/scenes/level_session.h"

namespace {

using engine::GameObject;
namespace keys = game::keys;
namespace levels = game::levels;

// The lookup includes inactive objects because callers ask about closed panels and the track that
// is switched off, which a search of active objects would miss.
GameObject& object(scenetest::LevelSession& s, const char* name) {
    GameObject* found = s.engine().findIncludingInactive(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// Asks for the state in the hierarchy, so an object that is itself switched on still counts as not
// active under a parent that is off.
bool active(scenetest::LevelSession& s, const char* name) {
    return object(s, name).activeInHierarchy();
}

TEST(LevelScene, EveryLevelSceneHoldsThirtyLevelsAndSixVehiclesThatWaitForTheEngine) {
    for (int scene = levels::kFirstLevelScene; scene <= levels::kLastLevelScene; ++scene) {
        scenetest::LevelSession s;
        s.startLevel(scene, game::TimeMode, 4, 2);
        game::LevelManager& m = s.manager();
        EXPECT_EQ(m.PlayerPos.size(), 30u);
        EXPECT_EQ(m.EndPos.size(), 30u);
        EXPECT_EQ(m.AllLevels.size(), 30u);
        EXPECT_EQ(m.finishedObj->transform().childCount(), 30u);
        ASSERT_EQ(m.AllCars.size(), 6u);
        for (size_t car = 0; car < m.AllCars.size(); ++car) {
            // Vehicle index 2 was passed to startLevel, so of the six only that one may be
            // switched on.
            EXPECT_EQ(m.AllCars[car]->activeSelf(), car == 2) << "scene " << scene << " car " << car;
            EXPECT_EQ(m.AllCars[car]->tag(), "Player");
            // Control stays off until the engine is started; the EngineStartButton case further
            // down checks the other half.
            EXPECT_FALSE(m.AllCars[car]->getComponent<vehicle::VehicleController>()->controlEnabled);
        }
        for (size_t level = 0; level < m.EndPos.size(); ++level) {
            auto* goal = m.EndPos[level]->getComponent<game::ParkingDestination>();
            ASSERT_NE(goal, nullptr);
            EXPECT_GT(goal->minutes * 60 + goal->seconds, 0) << "level " << level << " has no time limit";
            // The goal splits its limit into minutes and seconds while the level data holds one
            // number of seconds: 1 minute 30 must match a timeLimit of 90. Using the same index on
            // both sides also proves that goals stand in level order.
            EXPECT_EQ(goal->minutes * 60 + goal->seconds,
                      levels::levelSet(s.engine()).levels[level].timeLimit);
        }
    }
}

/// How many objects of each name stand in a subtree.
void countNames(const GameObject& root, std::map<std::string, int>& names) {
    // A name seen for the first time starts at 0 in the map, so the increment makes it 1. Counting
    // by name lets two subtrees be compared without regard to the order of their children.
    ++names[root.name()];
    for (engine::Transform* child : root.transform().children()) countNames(child->gameObject(), names);
}

// Holds copies of the values, not pointers into the scene, so that two scenes can be compared
// after their sessions have ended.
struct SceneFacts {
    engine::Color sky;
    std::map<std::string, int> scenery;
    std::vector<engine::Vec3> goals;
};

SceneFacts factsOf(int scene) {
    scenetest::LevelSession s;
    s.startLevel(scene, game::NormalMode, 0, 0);
    SceneFacts facts;
    facts.sky = engine::Camera::main()->background;
    // The three subtrees add up in one map. Track2 is switched off at level index 0, yet it is
    // found and counted because object() also sees inactive objects.
    countNames(object(s, "Scenery"), facts.scenery);
    countNames(object(s, "Track1"), facts.scenery);
    countNames(object(s, "Track2"), facts.scenery);
    // Goals are kept in level order, so comparing two of these lists compares the scenes level by
    // level.
    for (const auto& goal : s.manager().EndPos) facts.goals.push_back(goal->transform().position());
    return facts;
}

TEST(LevelScene, TheTwoScenesOfAPairShareTheLevelsButNotTheScenery) {
    // Each number is the lower scene of a pair: 1 and 2, 3 and 4, 5 and 6.
    for (int first : {1, 3, 5}) {
        SceneFacts a = factsOf(first), b = factsOf(first + 1);
        EXPECT_NE(a.sky, b.sky) << "scenes " << first << " and " << first + 1;
        EXPECT_NE(a.scenery, b.scenery) << "scenes " << first << " and " << first + 1;
        // This is an exact comparison of positions, with no tolerance: a goal moved in just one
        // scene of a pair fails it.
        EXPECT_EQ(a.goals, b.goals);
    }
    // The scenery must also differ between pairs, not just within one.
    EXPECT_NE(factsOf(1).scenery, factsOf(3).scenery);
}

bool inside(const std::array<float, 4>& bounds, engine::Vec3 p) {
    return p.x >= bounds[0] && p.z >= bounds[1] && p.x <= bounds[2] && p.z <= bounds[3];
}

TEST(LevelScene, EachLevelLiesOnTheTrackItsIndexSwitchesOn) {
    // A separate engine just for reading the level data; it stays in scope as long as the set is
    // used, while the sessions below come and go with each level.
    engine::Engine reader;
    const levels::LevelSet& set = levels::levelSet(reader);
    for (int level = 0; level < levels::kLevelCount; ++level) {
        scenetest::LevelSession s;
        s.startLevel(1, game::NormalMode, level, 0);
        // Tracks alternate in blocks of five: indices 0 to 4 use the first track, 5 to 9 the
        // second, then again from 10. Index 14 leaves 4 and is on the first, index 27 leaves 7 and
        // is on the second.
        const bool second = level % 10 >= 5;
        EXPECT_EQ(active(s, "Track1"), !second) << level;
        EXPECT_EQ(active(s, "Track2"), second) << level;
        EXPECT_EQ(active(s, "Obstacles"), second) << level;
        const auto& bounds = second ? set.track2.bounds : set.track1.bounds;
        const levels::LevelData& data = set.levels[level];
        EXPECT_TRUE(inside(bounds, s.manager().PlayerPos[level]->transform().position())) << level;
        EXPECT_TRUE(inside(bounds, s.manager().EndPos[level]->transform().position())) << level;
        // The route needs its own check, since a start and a goal inside the bounds say nothing
        // about the points between them.
        for (engine::Vec3 point : data.autopilot.route) EXPECT_TRUE(inside(bounds, point)) << level;
    }
}

struct ButtonCase {
    const char* button;
    // Script lines that bring the button onto the screen or the level into the needed state. A
    // text that isn't empty must end with a newline, because the click line is appended directly
    // to it.
    std::string before;
    std::function<void(scenetest::LevelSession&)> check;
};

TEST(LevelScene, ButtonsAndKeysReachTheirOperations) {
    const ButtonCase cases[] = {
        {"PauseButton", "",
         [](scenetest::LevelSession& s) {
             EXPECT_TRUE(active(s, "PausePanel"));
             EXPECT_EQ(s.engine().clock().timeScale, 0.0f);
         }},
        {"ResumeButton", "click PauseButton\n",
         [](scenetest::LevelSession& s) {
             EXPECT_FALSE(active(s, "PausePanel"));
             EXPECT_EQ(s.engine().clock().timeScale, 1.0f);
         }},
        {"PauseSettingsButton", "click PauseButton\n",
         [](scenetest::LevelSession& s) { EXPECT_TRUE(active(s, "SettingsPanel")); }},
        {"SettingsCloseButton", "click SettingsButton\n",
         [](scenetest::LevelSession& s) { EXPECT_FALSE(active(s, "SettingsPanel")); }},
        {"MusicOffButton", "click SettingsButton\n",
         [](scenetest::LevelSession& s) {
             // The stored number works as a mute flag: switching the music off stores 1, and
             // switching the vehicle sound back on in the next case stores 0.
             EXPECT_EQ(s.prefs().getInt(keys::GMusic), 1);
             EXPECT_TRUE(active(s, "MusicOnButton"));
             EXPECT_TRUE(s.manager().levelMusic->mute);
         }},
        {"VehicleSoundOnButton", "click SettingsButton\nclick VehicleSoundOffButton\n",
         [](scenetest::LevelSession& s) {
             EXPECT_EQ(s.prefs().getInt(keys::VSound), 0);
             EXPECT_TRUE(active(s, "VehicleSoundOffButton"));
         }},
        {"ControlsButton", "click SettingsButton\n",
         [](scenetest::LevelSession& s) {
             EXPECT_EQ(s.prefs().getInt(keys::controll), game::TouchButtonControl);
             EXPECT_EQ(s.run("text SettingsPanel/SettingsBox/ControlsButton/Text\n"),
                       "text SettingsPanel/SettingsBox/ControlsButton/Text BUTTONS\n");
         }},
        {"EngineStartButton", "",
         [](scenetest::LevelSession& s) {
             EXPECT_TRUE(s.manager().isReadytoGo);
             EXPECT_TRUE(s.manager().PlayerSrObj->controlEnabled);
         }},
        {"SeatBeltButton", "", [](scenetest::LevelSession& s) { EXPECT_TRUE(s.manager().isSeatBeltON); }},
        {"ReverseButton", "",
         [](scenetest::LevelSession& s) {
             EXPECT_TRUE(game::ReverseGearSR::isReverseGear(s.engine()));
             EXPECT_EQ(object(s, "ReverseButton").getComponent<engine::Image>()->sprite,
                       engine::SpriteName::GearReverse);
         }},
        {"ViewButton", "",
         [](scenetest::LevelSession&) {
             auto* camera = &engine::Camera::main()->gameObject();
             // Comparing the two flags with != demands that exactly one camera is on; the line
             // after it says which.
             EXPECT_TRUE(camera->getComponent<vehicle::ChaseCamera>()->enabled() !=
                         camera->getComponent<vehicle::OrbitCamera>()->enabled());
             // The engine hasn't been started, so the click lands during the opening fly-over and
             // ends it on the chase camera instead of switching to the orbit view.
             EXPECT_TRUE(camera->getComponent<vehicle::ChaseCamera>()->enabled());
         }},
        {"HornButton", "call LevelManager.startEngineButton\n",
         [](scenetest::LevelSession& s) {
             EXPECT_EQ(s.run("get SoundController.clip\n"), "get SoundController.clip horn\n");
         }},
        {"PauseHomeButton", "click PauseButton\n",
         [](scenetest::LevelSession& s) { EXPECT_EQ(s.run("frames 1\nscene?\n"), "scene 0\n"); }},
        {"PauseRetryButton", "click PauseButton\n",
         [](scenetest::LevelSession& s) {
             // Must be read before more frames run, because the reload then replaces the scene
             // that holds this panel.
             EXPECT_TRUE(active(s, "LoadingPanel"));
             std::string scene = s.run("frames 3\nscene?\n");
             // A retry may land on either scene of the pair; both hold the same levels, so scene 1
             // is as good an answer as the scene 2 it started from.
             EXPECT_TRUE(scene == "scene 1\n" || scene == "scene 2\n") << scene;
         }},
    };
    for (const ButtonCase& c : cases) {
        // A new session for each case keeps a pause, an open panel or a changed setting from
        // reaching the next one.
        scenetest::LevelSession s;
        s.startLevel(2, game::NormalMode, 3, 0);
        // For ResumeButton this runs one frame, clicks PauseButton, then clicks ResumeButton. No
        // frame follows the click, so a check that needs one runs it itself.
        s.run("frames 1\n" + c.before + "click " + c.button + "\n");
        c.check(s);
    }
}

TEST(LevelScene, ResultPanelButtonsLeaveTheLevel) {
    struct Case {
        const char* panel;
        const char* button;
        std::string scene;
    } cases[] = {{"LevelCompletePanel", "NextButton", "scene 3\n"},
                 {"LevelCompletePanel", "HomeButton", "scene 0\n"},
                 {"LevelFailedPanel", "FailedHomeButton", "scene 0\n"}};
    for (const Case& c : cases) {
        scenetest::LevelSession s;
        s.startLevel(4, game::NormalMode, 12, 0);
        s.run("frames 1\n");
        // The panel is opened directly, so the level needn't be driven to a finish or a failure
        // first.
        object(s, c.panel).setActive(true);
        EXPECT_EQ(s.run(std::string("click ") + c.button + "\nframes 3\nscene?\n"), c.scene) << c.button;
    }
}

TEST(LevelScene, KeysPressTheShowingButtons) {
    scenetest::LevelSession s;
    s.startLevel(1, game::NormalMode, 0, 0);
    s.run("frames 1\nkey down e\nframes 1\nkey up e\nkey down b\nframes 1\nkey up b\n");
    EXPECT_TRUE(s.manager().isReadytoGo);
    EXPECT_TRUE(s.manager().isSeatBeltON);
    s.run("key down p\nframes 1\nkey up p\n");
    EXPECT_TRUE(active(s, "PausePanel"));
    // The same key closes the panel again, so keys must still be read while the game is paused.
    s.run("key down p\nframes 1\nkey up p\n");
    EXPECT_FALSE(active(s, "PausePanel"));
}

TEST(LevelScene, CrashZonesFailTheLevelOnTheScreensPanel) {
    scenetest::LevelSession s;
    s.startLevel(3, game::NormalMode, 10, 0);
    s.run("frames 1\ncall LevelManager.startEngineButton\n");
    std::vector<game::LevelCrashed*> zones = s.engine().findObjectsOfType<game::LevelCrashed>();
    // Stops the test here if there are no zones, since front() below needs at least one.
    ASSERT_FALSE(zones.empty());
    for (game::LevelCrashed* zone : zones) {
        EXPECT_EQ(zone->levelFailed.get(), s.manager().levFailedObj.get());
        EXPECT_EQ(zone->controllObj.get(), s.manager().Controller.get());
    }
    // The vehicle is put into the zone instead of being driven there; the second that follows
    // gives the simulation time to notice the contact.
    s.manager().playerCar->transform().setPosition(zones.front()->transform().position());
    s.run("seconds 1\n");
    EXPECT_TRUE(active(s, "LevelFailedPanel"));
    EXPECT_FALSE(active(s, "Controller"));
}

TEST(LevelScene, FreeModeStartsAtTheStandAndItsGatewayLeadsOn) {
    scenetest::LevelSession s;
    s.startLevel(1, game::FreeMode, 0, 0);
    s.run("frames 1\n");
    EXPECT_TRUE(active(s, "FreemodeStand"));
    EXPECT_FALSE(active(s, "EnergyBar"));
    for (const auto& level : s.manager().AllLevels) EXPECT_FALSE(level->activeInHierarchy());
    const levels::Pose& stand = levels::levelSet(s.engine()).freeMode.stand;
    // The vehicle has already run one frame, so the check allows a distance of up to 1 instead of
    // an exact match.
    EXPECT_LT(glm::distance(s.manager().playerCar->transform().position(), stand.position), 1.0f);
    s.manager().playerCar->transform().setPosition(object(s, "Gateway").transform().position());
    EXPECT_EQ(s.run("frames 5\nscene?\n"), "scene 5\n");
}

TEST(LevelScene, TheClockAndTheCollisionLimitShowOnlyWhereALevelCountsThem) {
    struct Case {
        int mode;
        bool shown;
        // The stage label counts from one and pads to two digits, so level index 0 reads 01.
        const char* stage;
    } cases[] = {{game::NormalMode, true, "STAGE - 01"},
                 {game::TimeMode, true, "STAGE - 01"},
                 {game::FreeMode, false, "FREE MODE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        scenetest::LevelSession s;
        s.startLevel(1, c.mode, 0, 0);
        s.run("frames 1\n");
        EXPECT_EQ(active(s, "TimerText"), c.shown);
        EXPECT_EQ(active(s, "CollisionText"), c.shown);
        EXPECT_EQ(s.run("text StageText\n"), std::string("text StageText ") + c.stage + "\n");
    }
}

/// The object names in the first column of the level scenes' table in docs/automation.md.
std::vector<std::string> documentedNames() {
    std::ifstream doc(std::filesystem::path(PARKING_ASSET_DIR) / ".." / "docs" / "automation.md");
    std::vector<std::string> names;
    bool inSection = false;
    for (std::string line; std::getline(doc, line);) {
        // Each heading of this depth decides anew, so the section ends at the next such heading
        // that doesn't name these scenes.
        if (line.rfind("### ", 0) == 0) inSection = line.find("Scenes 1-6") != std::string::npos;
        // Only rows whose first cell opens with a backtick carry names, which passes over the
        // table's header and divider rows.
        if (!inSection || line.rfind("| `", 0) != 0) continue;
        // Takes the text between the first two bars. One cell may hold several names: from a cell
        // with `A` / `B` the loop below collects A and then B.
        const std::string first = line.substr(1, line.find('|', 1) - 1);
        for (size_t open = first.find('`'); open != std::string::npos; open = first.find('`', open + 1)) {
            size_t close = first.find('`', open + 1);
            names.push_back(first.substr(open + 1, close - open - 1));
            // Moves on to the closing backtick, so that the next search starts after it and
            // doesn't take it for the opening of another name.
            open = close;
        }
    }
    return names;
}

TEST(LevelScene, EveryDocumentedObjectIsThere) {
    std::vector<std::string> names = documentedNames();
    // Without this floor, a renamed heading or a changed table layout would give an empty list and
    // the loop below would pass without checking anything.
    ASSERT_GT(names.size(), 50u);
    for (int scene : {1, 6}) {
        scenetest::LevelSession s;
        s.startLevel(scene, game::NormalMode, 0, 0);
        for (const std::string& name : names)
            EXPECT_NE(s.engine().findIncludingInactive(name), nullptr) << name << " in scene " << scene;
    }
}

}  // namespace
