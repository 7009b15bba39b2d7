/*
 * Feeds pointer and key input to the engine and checks what widgets, touches and the accelerometer
 * make of it. The fixture puts a button in the middle of a canvas, with a click counter and a
 * probe on the same object. The first tests call the router directly with canvas points. The last
 * two go through an InputFeed, which takes window events and, at the end of a frame, sets the
 * acceleration.
 */
#include <gtest/gtest.h>

#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/ui_builder.h"
#include "platform/render/input_feed.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Vec2;

/// Records pointer events on its object, like the steering wheel and the pedals do.
class PointerProbe : public engine::Component {
public:
    int downs = 0, ups = 0;
    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
};

class PointerRouterTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        canvas = engine::ui::canvas("Canvas");
        button = engine::ui::button("Button", canvas, {{0.5f, 0.5f}, {0, 0}, {200, 100}},
                                    engine::SpriteName::Button, "OK", [this] { ++clicks; });
        probe = button->gameObject().addComponent<PointerProbe>();
    }
    engine::GameObject* canvas = nullptr;
    engine::Button* button = nullptr;
    PointerProbe* probe = nullptr;
    int clicks = 0;
    render::PointerRouter router{engine.input()};
};

TEST_F(PointerRouterTest, PressAndReleaseOnTheSameButtonClicksIt) {
    router.down(0, {640, 360});
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(clicks, 0) << "a click waits for the release";
    // Ten pixels away but still on the 200x100 button, so the release counts as a click.
    router.up(0, {650, 370});
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
}

TEST_F(PointerRouterTest, ReleasingElsewhereOrCancellingLetsGoWithoutAClick) {
    router.down(0, {640, 360});
    router.move(0, {100, 100});
    router.up(0, {100, 100});
    router.down(1, {640, 360});
    // The second press ends by cancelling, not by a release, and still adds one to the probe's
    // ups.
    router.cancelAll();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(probe->ups, 2) << "the widget hears it let go either way";
    EXPECT_EQ(router.held(), 0u);
}

TEST_F(PointerRouterTest, AWidgetDestroyedWhileHeldIsForgotten) {
    router.down(0, {640, 360});
    // The button goes while pointer 0 is down, so the release must find no widget. The button and
    // probe pointers must not be used after this.
    engine.destroy(&button->gameObject());
    stepFrames(1);
    router.up(0, {640, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(router.held(), 0u);
}

TEST_F(PointerRouterTest, EveryPointerIsAnEngineTouch) {
    // This point is off the button: a pointer becomes a touch even when it hits no widget, and its
    // id becomes the finger id.
    router.down(3, {100, 200});
    ASSERT_EQ(engine.input().touchCount(), 1);
    EXPECT_EQ(engine.input().touches()[0].fingerId, 3);
    EXPECT_EQ(engine.input().touches()[0].phase, engine::TouchPhase::Began);
    // Ends the frame in which the touch began, so the next move shows as Moved.
    stepFrames(1);
    router.move(3, {110, 200});
    EXPECT_EQ(engine.input().touches()[0].phase, engine::TouchPhase::Moved);
    // 110 - 100 = 10 along x, and y did not change.
    EXPECT_EQ(engine.input().touches()[0].deltaPosition, Vec2(10, 0));
    router.up(3, {110, 200});
    EXPECT_EQ(engine.input().touches()[0].phase, engine::TouchPhase::Ended);
    // An ended touch stays visible for the rest of its frame and is gone after the step.
    stepFrames(1);
    EXPECT_EQ(engine.input().touchCount(), 0);
}

TEST_F(PointerRouterTest, DraggingASliderSetsItsValue) {
    engine::Slider* slider = engine::ui::slider("Volume", canvas, {{0, 0}, {100, 100}, {400, 40}}, 0.5f);
    std::vector<float> heard;
    slider->onValueChanged.push_back([&](float v) { heard.push_back(v); });
    router.down(0, {200, 120});
    router.move(0, {400, 120});
    router.move(0, {900, 120});
    router.up(0, {900, 120});
    // The slider runs from x = 100 to 500: (200 - 100) / 400 = 0.25 and (400 - 100) / 400 = 0.75.
    // At 900 the pointer is past the end but still holds the slider, so the value stops at 1. The
    // release reports nothing more.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(PointerRouterTest, FeedMapsWindowPointsOntoTheCanvasAndLetsGoOnFocusLoss) {
    render::InputFeed feed(engine);
    // A wide window: the canvas grows to 1600x720, and the window's middle is still the button's.
    engine.device().setScreenSize(1600, 720);
    render::InputEvent press;
    press.kind = render::InputEvent::Kind::PointerDown;
    press.windowFraction = {0.5f, 0.5f};
    feed.apply(press);
    EXPECT_TRUE(button->pressed());
    // The kind is left at its default, which has to be a key press for the check below to hold.
    render::InputEvent key;
    key.key = engine::Key::W;
    feed.apply(key);
    EXPECT_TRUE(engine.input().getKey(engine::Key::W));
    render::InputEvent away;
    away.kind = render::InputEvent::Kind::FocusLost;
    feed.apply(away);
    EXPECT_FALSE(engine.input().getKey(engine::Key::W));
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouterTest, WithoutASensorTheSideKeysLeanTheAccelerometer) {
    render::InputFeed feed(engine);
    engine.input().pressKey(engine::Key::Right);
    feed.finishFrame();
    EXPECT_GT(engine.input().acceleration().x, 0.0f);
    // Right is let go first so that Left alone decides the sign.
    engine.input().releaseKey(engine::Key::Right);
    engine.input().pressKey(engine::Key::Left);
    feed.finishFrame();
    EXPECT_LT(engine.input().acceleration().x, 0.0f);
    // Left is still held and would give a negative x, so a result of 0.1 can only come from the
    // sensor.
    feed.setSensorAcceleration(engine::Vec3(0.1f, 0, -1));
    feed.finishFrame();
    EXPECT_FLOAT_EQ(engine.input().acceleration().x, 0.1f) << "a real sensor wins over the keys";
}

}  // namespace
