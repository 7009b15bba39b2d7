#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/device.h"
#include "platform/engine/ui.h"
#include "tests/scenes/level_session.h"
#include "tests/testkit/panel_balance.h"

namespace {

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The driving controls leave the middle of the view free, where the road ahead and the bay are, at every
// window shape the game supports: the middle third across and the middle half up.
TEST(HudLayout, TheControlsLeaveTheMiddleOfTheViewFreeAtEveryWindowShape) {
    scenetest::LevelSession s;
    s.startLevel(1, 1, 0, 0);
    engine::GameObject* controls = s.engine().findIncludingInactive("Controller");
    ASSERT_NE(controls, nullptr);
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"21:9", 2520, 1080}, {"19.5:9", 2340, 1080}};
    for (const Shape& shape : shapes) {
        s.engine().device().setScreenSize(shape.width, shape.height);
        const engine::Vec2 canvas = engine::ui::canvasSize();
        const engine::Rect middle{canvas.x / 3, canvas.y / 4, canvas.x / 3, canvas.y / 2};
        std::vector<engine::Transform*> widgets = controls->transform().children();
        engine::GameObject* arrows = s.engine().findIncludingInactive("Controller/SteerArrows");
        ASSERT_NE(arrows, nullptr);
        for (engine::Transform* arrow : arrows->transform().children()) widgets.push_back(arrow);
        for (engine::Transform* widget : widgets) {
            const auto* rect = widget->gameObject().getComponent<engine::RectTransform>();
            ASSERT_NE(rect, nullptr);
            EXPECT_FALSE(overlaps(rect->canvasRect(), middle))
                << shape.name << " " << widget->gameObject().name();
        }
    }
}

// Each panel of a level as it shows: the script that opens it and the name of its box.
struct PanelCase {
    const char* name;
    int mode;
    std::string script;
    const char* box;
};

std::vector<PanelCase> levelPanels() {
    const std::string started = "call LevelManager.startEngineButton\ncall LevelManager.SeatBeltButton\n";
    return {
        {"normal pause", game::NormalMode, started + "click PauseButton\n", "PauseBox"},
        {"time pause", game::TimeMode, started + "click PauseButton\n", "PauseBox"},
        {"settings", game::NormalMode, started + "click SettingsButton\n", "SettingsBox"},
        {"normal complete", game::NormalMode, started + "autopilot\n", "CompleteBox"},
        {"time complete", game::TimeMode, started + "autopilot\n", "CompleteBox"},
        {"time up", game::TimeMode,
         started + "set ParkingDestination.minutes 0\nset ParkingDestination.seconds 0.5\nseconds 1\n",
         "FailedBox"},
    };
}

/// Starts the case's level, opens its panel and gives its box (null when it does not show).
engine::GameObject* openPanel(scenetest::LevelSession& s, const PanelCase& c) {
    s.startLevel(1, c.mode, 0, 0);
    s.run(c.script);
    return s.engine().find(c.box);
}

// Each panel spreads its parts over its box: no half left empty, no hole where a part of another mode would
// be.
TEST(HudLayout, EveryLevelPanelSpreadsItsPartsOverItsBox) {
    for (const PanelCase& c : levelPanels()) {
        SCOPED_TRACE(c.name);
        scenetest::LevelSession s;
        engine::GameObject* box = openPanel(s, c);
        ASSERT_NE(box, nullptr) << "not showing";
        EXPECT_EQ(testkit::unbalanced(*box), "");
    }
}

// Each panel's box sits clear of the stage label and the clock over the view, in the shortest window the game
// supports and in a squarer one.
TEST(HudLayout, EveryLevelPanelsBoxClearsTheTopOfTheView) {
    for (const PanelCase& c : levelPanels()) {
        SCOPED_TRACE(c.name);
        scenetest::LevelSession s;
        engine::GameObject* box = openPanel(s, c);
        ASSERT_NE(box, nullptr) << "not showing";
        for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
            s.engine().device().setScreenSize(width, height);
            for (const char* name : {"StageText", "TimerText"}) {
                engine::GameObject* label = s.engine().find(name);
                ASSERT_NE(label, nullptr) << name;
                EXPECT_FALSE(overlaps(box->getComponent<engine::RectTransform>()->canvasRect(),
                                      label->getComponent<engine::RectTransform>()->canvasRect()))
                    << width << "x" << height << " " << name;
            }
        }
    }
}

}  // namespace
