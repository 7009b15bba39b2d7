/*
 * Checks the canvas layout, button hit testing, slider notification and scale tweens. Layout is
 * tested in reference pixels, with the device's screen size changed to see the canvas reshape.
 * Input is simulated by direct calls to the hit test and click functions, and tweens are advanced
 * by stepping the engine while game time stands still.
 */
#include <gtest/gtest.h>

#include "platform/engine/device.h"
#include "platform/engine/tween_animation.h"
#include "platform/engine/ui_builder.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using namespace engine;

class UiTest : public testkit::EngineTest {};

TEST_F(UiTest, AnchoredRectanglesNestInsideTheirParents) {
    GameObject* canvas = ui::canvas("Canvas");
    GameObject* corner = ui::widget("corner", canvas, {{1, 1}, {-10, -10}, {100, 50}});
    Rect rect = corner->getComponent<RectTransform>()->canvasRect();
    // The anchored corner of the widget is the one matching its anchor, so offset and size are
    // both subtracted: x is 1170 and y is 660.
    EXPECT_FLOAT_EQ(rect.x, 1280 - 10 - 100);
    EXPECT_FLOAT_EQ(rect.y, 720 - 10 - 50);
    GameObject* inner = ui::widget("inner", corner, {{0, 0}, {0, 0}, {20, 20}});
    Rect innerRect = inner->getComponent<RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(innerRect.x, rect.x);
    EXPECT_FLOAT_EQ(innerRect.y, rect.y);
}

TEST_F(UiTest, TheCanvasTakesTheScreensShapeAndEdgeWidgetsFollowIt) {
    GameObject* canvas = ui::canvas("Canvas");
    GameObject* corner = ui::widget("corner", canvas, {{1, 0}, {-10, 10}, {100, 50}});
    GameObject* middle = ui::widget("middle", canvas, {{0.5f, 0.5f}, {0, 0}, {200, 100}});
    // The expected canvas is the screen divided by the smaller of width/1280 and height/720. For
    // 1024 x 768 that is 0.8, giving 1280 x 960; for 2520 x 1080 it is 1.5, giving 1680 x 720.
    struct Case {
        int width, height;
        float canvasWidth, canvasHeight;
    } cases[] = {
        {1280, 720, 1280, 720}, {2560, 1440, 1280, 720}, {1024, 768, 1280, 960}, {2520, 1080, 1680, 720}};
    for (const Case& c : cases) {
        engine.device().setScreenSize(c.width, c.height);
        Rect edge = corner->getComponent<RectTransform>()->canvasRect();
        EXPECT_FLOAT_EQ(edge.x + edge.width, c.canvasWidth - 10) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(edge.y, 10);
        Rect centred = middle->getComponent<RectTransform>()->canvasRect();
        EXPECT_FLOAT_EQ(centred.center().x, c.canvasWidth / 2);
        EXPECT_FLOAT_EQ(centred.center().y, c.canvasHeight / 2);
        EXPECT_FLOAT_EQ(centred.width, 200) << "sizes stay in reference pixels";
    }
}

TEST_F(UiTest, HitTestFindsTheTopmostActiveButton) {
    int clicks = 0;
    GameObject* canvas = ui::canvas("Canvas");
    // Both buttons are centred on (640, 360). The later one is on top but only spans x 615 to 665,
    // so x 700 reaches the one beneath, which spans 540 to 740.
    ui::button("under", canvas, {{0.5f, 0.5f}, {0, 0}, {200, 200}}, SpriteName::Button);
    Button* over = ui::button("over", canvas, {{0.5f, 0.5f}, {0, 0}, {50, 50}}, SpriteName::Button, "",
                              [&] { ++clicks; });
    EXPECT_EQ(ui::hitTest({640, 360}), &over->gameObject());
    EXPECT_EQ(ui::hitTest({700, 360})->name(), "under");
    over->gameObject().setActive(false);
    EXPECT_EQ(ui::hitTest({640, 360})->name(), "under");
    EXPECT_EQ(ui::hitTest({10, 10}), nullptr);
    // A click is refused while the button is inactive or not interactable, so one of the three
    // attempts runs the callback.
    EXPECT_FALSE(ui::click(over->gameObject()));
    over->gameObject().setActive(true);
    over->interactable = false;
    EXPECT_FALSE(ui::click(over->gameObject()));
    over->interactable = true;
    EXPECT_TRUE(ui::click(over->gameObject()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, SliderClampsAndReportsOnlyChanges) {
    Slider* slider = ui::slider("s", ui::canvas("c"), {}, 0.5f);
    std::vector<float> seen;
    slider->onValueChanged.push_back([&](float v) { seen.push_back(v); });
    // 2.0 is clamped to 1.0 and reported; setting 1.0 next changes nothing and stays silent.
    slider->setValue(2.0f);
    slider->setValue(1.0f);
    slider->setValue(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.25f}));
}

TEST_F(UiTest, TweenRunsInUnscaledTimeAndPlaysBackwardsFromWhereItStands) {
    GameObject* panel = ui::widget("panel", ui::canvas("c"), {});
    auto* tween = panel->addComponent<TweenAnimation>();
    tween->from = {0, 0, 0};
    tween->to = {1, 1, 1};
    tween->duration = 0.5f;
    stepFrames(1);
    engine.clock().timeScale = 0.0f;
    tween->restart();
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.0f);
    // With the time scale at zero, only unscaled time can carry the tween past its half second.
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
    EXPECT_FALSE(tween->isPlaying());
    tween->playBackwards();
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.0f);
    tween->restart();
    stepSeconds(0.1f);
    // Killing it a fifth of the way in must leave the scale there; the following half second would
    // otherwise have finished the run.
    tween->kill();
    float frozen = panel->transform().localScale().x;
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, frozen);
}

}  // namespace
