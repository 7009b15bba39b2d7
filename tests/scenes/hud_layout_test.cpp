#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/device.h"
#include "platform/engine/ui.h"
#include "tests/scenes/level_session.h"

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

// The rectangles of what a panel's box shows inside it: its shown pictures and texts.
void collectShownParts(engine::GameObject& object, std::vector<engine::Rect>& parts) {
    for (engine::Transform* child : object.transform().children()) {
        engine::GameObject& part = child->gameObject();
        if (!part.activeInHierarchy()) continue;
        const auto* text = part.getComponent<engine::Text>();
        const auto* rect = part.getComponent<engine::RectTransform>();
        if (rect && (part.getComponent<engine::Image>() || (text && !text->text.empty())))
            parts.push_back(rect->canvasRect());
        collectShownParts(part, parts);
    }
}

// What is wrong with the spread of a box's parts, or "": the parts narrower than the box (not a title across
// it) leave margins alike left and right, and no empty band taller than a line is left between the parts or
// under them.
std::string unbalanced(engine::GameObject& box) {
    const engine::Rect frame = box.getComponent<engine::RectTransform>()->canvasRect();
    std::vector<engine::Rect> parts;
    collectShownParts(box, parts);
    if (parts.empty()) return "shows nothing";
    float left = frame.width, right = frame.width;
    for (const engine::Rect& part : parts) {
        if (part.width >= 0.9f * frame.width) continue;
        left = std::min(left, part.x - frame.x);
        right = std::min(right, frame.x + frame.width - (part.x + part.width));
    }
    std::string faults;
    if (std::abs(left - right) > 0.1f * frame.width)
        faults += "margins " + std::to_string(left) + " left, " + std::to_string(right) + " right; ";
    std::sort(parts.begin(), parts.end(),
              [](const engine::Rect& a, const engine::Rect& b) { return a.y + a.height > b.y + b.height; });
    constexpr float kLargestBand = 60;
    float covered = parts.front().y;
    for (const engine::Rect& part : parts) {
        if (covered - (part.y + part.height) > kLargestBand)
            faults += "an empty band from " + std::to_string(covered) + " down to " +
                      std::to_string(part.y + part.height) + "; ";
        covered = std::min(covered, part.y);
    }
    if (covered - frame.y > kLargestBand) faults += "an empty foot of " + std::to_string(covered - frame.y);
    return faults;
}

// Each panel of a level, as it shows, spreads its parts over its box: no half left empty, no hole where a
// part of another mode would be.
TEST(HudLayout, EveryLevelPanelSpreadsItsPartsOverItsBox) {
    const char* started = "call LevelManager.startEngineButton\ncall LevelManager.SeatBeltButton\n";
    struct Case {
        const char* name;
        int mode;
        std::string script;
        const char* box;
    } cases[] = {
        {"pause", game::NormalMode, std::string(started) + "click PauseButton\n", "PauseBox"},
        {"settings", game::NormalMode, std::string(started) + "click SettingsButton\n", "SettingsBox"},
        {"normal complete", game::NormalMode, std::string(started) + "autopilot\n", "CompleteBox"},
        {"time complete", game::TimeMode, std::string(started) + "autopilot\n", "CompleteBox"},
        {"time up", game::TimeMode,
         std::string(started) + "set ParkingDestination.minutes 0\nset ParkingDestination.seconds 0.5\nseconds 1\n",
         "FailedBox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenetest::LevelSession s;
        s.startLevel(1, c.mode, 0, 0);
        s.run(c.script);
        engine::GameObject* box = s.engine().find(c.box);
        ASSERT_NE(box, nullptr) << "not showing";
        EXPECT_EQ(unbalanced(*box), "");
    }
}

}  // namespace
