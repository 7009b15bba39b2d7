/*
 * Checks the list of quads a UiPainter makes from the widget tree, before anything is drawn. A
 * test builds canvases and widgets with the engine::ui helpers, calls paint(), changes a widget
 * where needed and paints again to compare. Quads are picked by index, so the tests lean on the
 * paint order: a parent comes before its child, and siblings come in the order they were created.
 * Expected positions are in canvas units on a 1280x720 canvas with its origin at the bottom left.
 */
#include <gtest/gtest.h>

#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"
#include "platform/render/ui_painter.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Color;
using render::QuadMode;
using render::UiQuad;

// The atlas belongs to the suite, not to one test, so a test must leave it as it found it.
class UiPainterTest : public testkit::EngineTest {
protected:
    // Painting the atlas takes a tenth of a second; the tests share one.
    static void SetUpTestSuite() { atlas = std::make_unique<render::SpriteAtlas>(); }
    // Frees the atlas when the suite ends instead of leaving it to the destruction of statics at
    // program exit.
    static void TearDownTestSuite() { atlas.reset(); }
    // Makes a new painter on each call, so a change to a widget shows in the next list. The null
    // argument leaves the painter without a font, which the line font test depends on.
    std::vector<UiQuad> paint() { return render::UiPainter(*atlas, nullptr).paint(); }
    // The result points into the caller's vector, so that vector must outlive it; passing the
    // temporary from paint() would leave the pointer dangling. Null means that no quad has the
    // mode.
    static const UiQuad* firstOf(const std::vector<UiQuad>& quads, QuadMode mode) {
        for (const UiQuad& q : quads)
            if (q.mode == mode) return &q;
        return nullptr;
    }
    // Static because SetUpTestSuite runs before a fixture object exists.
    static std::unique_ptr<render::SpriteAtlas> atlas;
};

std::unique_ptr<render::SpriteAtlas> UiPainterTest::atlas;

TEST_F(UiPainterTest, PaintsOnlyWidgetsOfActiveCanvases) {
    engine::GameObject* shown = engine::ui::canvas("Shown");
    engine::GameObject* hidden = engine::ui::canvas("Hidden");
    engine::ui::image("Panel", shown, {{0.5f, 0.5f}, {0, 0}, {300, 200}}, engine::SpriteName::Panel);
    engine::ui::image("Icon", hidden, {{0.5f, 0.5f}, {0, 0}, {80, 80}}, engine::SpriteName::Pause);
    hidden->setActive(false);
    std::vector<UiQuad> quads = paint();
    // The icon's own object is still active; switching off the canvas above it is enough to leave
    // it out.
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].mode, QuadMode::Frame);
    EXPECT_FLOAT_EQ(quads[0].rect.width, 300);
}

TEST_F(UiPainterTest, IconsKeepTheirShapeAndPedalsStretch) {
    engine::GameObject* canvas = engine::ui::canvas("Canvas");
    engine::ui::image("Pause", canvas, {{0, 0}, {0, 0}, {120, 60}}, engine::SpriteName::Pause);
    engine::ui::image("Pedal", canvas, {{1, 0}, {0, 0}, {60, 120}}, engine::SpriteName::PedalAccelerator);
    std::vector<UiQuad> quads = paint();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].mode, QuadMode::Sprite);
    // The side is the shorter edge of the 120x60 rect, 60, and the spare width is split evenly:
    // (120 - 60) / 2 = 30 for x.
    EXPECT_FLOAT_EQ(quads[0].rect.width, 60) << "a square in the middle of the rect";
    EXPECT_FLOAT_EQ(quads[0].rect.x, 30);
    // The pedal takes its whole 60x120 rect; kept square like the icon, it would be 60 high.
    EXPECT_FLOAT_EQ(quads[1].rect.height, 120);
    EXPECT_FLOAT_EQ(quads[1].rect.width, 60);
}

TEST_F(UiPainterTest, AHeldButtonLooksPressedAndAnIdleOneIsDimmed) {
    engine::GameObject* canvas = engine::ui::canvas("Canvas");
    engine::Button* button =
        engine::ui::button("Go", canvas, {{0.5f, 0.5f}, {0, 0}, {200, 100}}, engine::SpriteName::Button, "",
                           {}, Color{0.2f, 0.8f, 0.2f, 1});
    // Copied by value, since the vector that paint() returns is gone at the end of the statement.
    const UiQuad normal = paint().at(0);
    engine::ui::pointerDown(button->gameObject());
    const UiQuad held = paint().at(0);
    EXPECT_LT(held.color.g, normal.color.g);
    EXPECT_LT(held.rect.width, normal.rect.width);
    // Released before it is disabled, so that the last comparison sees the idle look without the
    // pressed one.
    engine::ui::pointerUp(button->gameObject());
    button->interactable = false;
    const UiQuad idle = paint().at(0);
    EXPECT_LT(idle.color.a, normal.color.a);
}

TEST_F(UiPainterTest, TweenedScaleShrinksAPanelWithItsChildren) {
    engine::GameObject* canvas = engine::ui::canvas("Canvas");
    engine::Image* panel =
        engine::ui::image("Panel", canvas, {{0.5f, 0.5f}, {0, 0}, {400, 200}}, engine::SpriteName::Panel);
    engine::ui::image("Star", &panel->gameObject(), {{1, 1}, {0, 0}, {100, 100}}, engine::SpriteName::Star);
    panel->transform().setLocalScale({0.5f, 0.5f, 1});
    std::vector<UiQuad> quads = paint();
    ASSERT_EQ(quads.size(), 2u);
    // Half of 400 is 200, centred on 640, so the left edge is at 640 - 100 = 540. The star
    // inherits the scale: 100 becomes 50, and its right edge meets the panel's at 540 + 200 = 740.
    EXPECT_FLOAT_EQ(quads[0].rect.width, 200);
    EXPECT_FLOAT_EQ(quads[0].rect.x, 540);
    EXPECT_FLOAT_EQ(quads[1].rect.width, 50);
    EXPECT_FLOAT_EQ(quads[1].rect.x + quads[1].rect.width, 740) << "the child stays in the panel's corner";
    // A scale of zero on the parent removes the star's quad as well, though the star's own scale
    // is untouched.
    panel->transform().setLocalScale({0, 0, 1});
    EXPECT_TRUE(paint().empty()) << "a closed panel draws nothing";
}

TEST_F(UiPainterTest, FillAmountsAreClampedAndSliderShowsItsValue) {
    engine::GameObject* canvas = engine::ui::canvas("Canvas");
    engine::Image* bar =
        engine::ui::image("Energy", canvas, {{0, 0}, {0, 0}, {300, 30}}, engine::SpriteName::Bar);
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->fillAmount = 1.7f;
    engine::ui::slider("Volume", canvas, {{0, 1}, {0, 0}, {400, 40}}, 0.25f);
    std::vector<UiQuad> quads = paint();
    ASSERT_EQ(quads.size(), 4u) << "the bar, then the slider's track, fill and knob";
    EXPECT_FLOAT_EQ(quads[0].fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(quads[2].fillAmount, 0.25f);
    // The track starts at x = 0 and is 400 wide, so 0.25 puts the knob's centre, not its left
    // edge, at 100.
    EXPECT_FLOAT_EQ(quads[3].rect.x + quads[3].rect.width / 2, 100) << "the knob sits a quarter along";
}

TEST_F(UiPainterTest, ATurnedWidgetTurnsAboutItsCentre) {
    engine::GameObject* canvas = engine::ui::canvas("Canvas");
    // Anchored by its corner, like the level's steering wheel.
    engine::Image* wheel =
        engine::ui::image("Wheel", canvas, {{0, 0}, {40, 30}, {270, 270}}, engine::SpriteName::SteeringWheel);
    EXPECT_FLOAT_EQ(paint().at(0).rotation, 0);
    // The steering wheel turned right (clockwise on the screen) shows as a negative turn about z.
    wheel->transform().setLocalEulerAngles({0, 0, -90});
    UiQuad turned = paint().at(0);
    EXPECT_NEAR(turned.rotation, -90, 1e-3f);
    // The pivot is the middle of the rect, 270 / 2 = 135 in from the corner that places it, so
    // turning the wheel does not swing it about that corner.
    EXPECT_FLOAT_EQ(turned.pivot.x, 40 + 135);
    EXPECT_FLOAT_EQ(turned.pivot.y, 30 + 135);
}

TEST_F(UiPainterTest, TextWithoutAFontDrawsInTheLineFont) {
    engine::GameObject* canvas = engine::ui::canvas("Canvas");
    engine::ui::text("Label", canvas, {{0.5f, 0.5f}, {0, 0}, {400, 60}}, "Hi", 30);
    std::vector<UiQuad> quads = paint();
    // A lower bound, so the line font may split its strokes differently without breaking the test.
    EXPECT_GE(quads.size(), 3u) << "strokes of H and i";
    EXPECT_EQ(firstOf(quads, QuadMode::Glyph), nullptr);
}

}  // namespace
