#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/engine/device.h"
#include "platform/engine/ui.h"
#include "platform/render/font_atlas.h"
#include "tests/testkit/script_session.h"

namespace {

// Past this share of its size a shrunk text is a box too small for it, not a long number squeezed in.
constexpr float kReadableShare = 0.75f;
constexpr float kSmallestReadable = 12.0f;

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"21:9", 2520, 1080}};

std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* up = object.parent(); up; up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

// Texts of the scene that would not be readable in their box at this shape, or whose box leaves the screen,
// one a line.
std::string unreadableTexts(engine::Engine& engine, const render::GlyphMetrics& metrics, const Shape& shape) {
    engine.device().setScreenSize(shape.width, shape.height);
    const engine::Vec2 canvas = engine::ui::canvasSize();
    std::ostringstream faults;
    for (engine::Text* text : engine.findObjectsOfType<engine::Text>(true)) {
        auto* rect = text->getComponent<engine::RectTransform>();
        if (!rect || text->text.empty() || text->fontSize <= 0) continue;
        const engine::Rect box = rect->canvasRect();
        const float size = render::fittedFontSize(metrics, text->text, text->fontSize, box, text->bold);
        const bool fits = render::measureText(metrics, text->text, size, box.width, text->bold).fitsIn(box);
        const bool onScreen =
            box.x >= 0 && box.y >= 0 && box.x + box.width <= canvas.x && box.y + box.height <= canvas.y;
        if (fits && onScreen && size >= text->fontSize * kReadableShare && size >= kSmallestReadable)
            continue;
        const auto needs = render::measureText(metrics, text->text, text->fontSize, box.width, text->bold);
        faults << "  " << shape.name << " " << pathOf(text->gameObject()) << " \"" << text->text << "\" size "
               << text->fontSize << " needs " << needs.width << "x" << needs.height << " in " << box.width
               << "x" << box.height << " at " << box.x << "," << box.y
               << (fits ? ", shrinks to " : ", does not fit even at ") << size << "\n";
    }
    return faults.str();
}

// Every text of every scene, drawn in the game's font, fits its box at a readable size at every window
// shape the game supports, hidden panels (results, prompts, overlays) included.
TEST(TextFit, EveryTextOfEverySceneIsReadableInItsBox) {
    std::unique_ptr<render::FontAtlas> font = render::FontAtlas::load();
    ASSERT_TRUE(font) << "DejaVu Sans (fonts-dejavu-core) must be installed";
    const char* setups[] = {
        "scene 0\n",
        "pref set int Mode 1\npref set int LevelID 0\npref set int CarID 0\nscene 1\n",
        "pref set int Mode 2\npref set int LevelIDTIME 12\npref set int CarID 1\nscene 3\n",
        "pref set int Mode 3\npref set int CarID 2\nscene 2\n",
        "pref set int Mode 1\npref set int LevelID 4\npref set int CarID 0\nscene 4\n",
        "pref set int Mode 1\npref set int LevelID 25\npref set int CarID 0\nscene 5\n",
        "pref set int Mode 2\npref set int LevelIDTIME 27\npref set int CarID 0\nscene 6\n",
        // The failed panel with its longest reason.
        "pref set int Mode 1\npref set int LevelID 0\npref set int CarID 0\nscene 1\n"
        "call LevelManager.startEngineButton\ncall EnergyBarSR.showCrashes\nseconds 3\n",
    };
    for (const char* setup : setups) {
        testkit::ScriptSession session;
        auto result = session.runScript(setup);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::string faults;
        for (const Shape& shape : kShapes) faults += unreadableTexts(session.engine(), *font, shape);
        EXPECT_EQ(faults, "") << "after:\n" << setup;
    }
}

}  // namespace
