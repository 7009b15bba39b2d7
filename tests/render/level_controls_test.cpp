/*
 * Plays a real level headless and drives it with hand-made input events, once by keyboard and once
 * by mouse. The fixture runs a script that picks the level and car, opens the scene and lets eight
 * seconds pass. The tests then send events to the feed and step the engine frame by frame. The
 * distance the car has travelled tells whether the controls worked.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/automation_driver.h"
#include "app/driver/game_session.h"
#include "platform/engine/ui.h"
#include "platform/render/input_feed.h"
#include "platform/vehicle/vehicle_controller.h"
#include "tests/testkit/temp_dir.h"

namespace {

using Kind = render::InputEvent::Kind;

// A level played the way the window feeds it: SDL's events turned into InputEvents, here made by hand.
class LevelControlsTest : public ::testing::Test {
protected:
    LevelControlsTest() {
        options.headless = true;
        options.dataDir = dir.path().string();
        session = std::make_unique<app::GameSession>(options);
        // The feed works on the session's engine, so the session is made first; as the later
        // member, the feed is also destroyed first.
        feed = std::make_unique<render::InputFeed>(session->engine());
        std::ostringstream out, err;
        std::istringstream script(
            "pref set int Mode 1\npref set int LevelID 0\npref set int CarID 0\nscene 1\nseconds 8\n");
        app::AutomationDriver driver(*session, out, kFrame);
        // ASSERT cannot be used in a constructor, so a failed script marks the test as failed but
        // its body still runs.
        EXPECT_EQ(driver.run(script, err), 0) << err.str();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The feed finishes its frame before the step, so the engine sees this frame's input
            // and not the last one's.
            feed->finishFrame();
            session->engine().step(kFrame);
        }
    }
    void key(engine::Key key, Kind kind) {
        render::InputEvent event;
        event.kind = kind;
        event.key = key;
        feed->apply(event);
    }
    // A mouse press at a canvas point (origin bottom left) of the 1280x720 window.
    void mouse(Kind kind, engine::Vec2 canvas) {
        render::InputEvent event;
        event.kind = kind;
        // The canvas counts y upwards and the window downwards: canvas point (640, 180) becomes
        // (0.5, 0.75).
        event.windowFraction = {canvas.x / 1280.0f, 1.0f - canvas.y / 720.0f};
        feed->apply(event);
    }
    // The middle of a widget of the level's screen, in canvas pixels.
    engine::Vec2 centreOf(const char* name) {
        engine::GameObject* object = session->engine().find(name);
        EXPECT_NE(object, nullptr) << name;
        // A missing widget has already failed the test above; the zero point just avoids reading
        // through null.
        return object ? object->getComponent<engine::RectTransform>()->canvasRect().center() : engine::Vec2{};
    }
    float distance() {
        auto* car = session->engine().findObjectOfType<vehicle::VehicleController>();
        // Without a car the result is -1, which fails the "more than 3" check that ends both
        // tests.
        return car ? car->distanceTravelled : -1.0f;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    testkit::TempDir dir;
    app::AppOptions options;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<render::InputFeed> feed;
};

TEST_F(LevelControlsTest, TheKeyboardAloneStartsTheEngineAndDrives) {
    // Up stays down from here until after the engine start, so the same held key is tried with the
    // engine off and then on.
    key(engine::Key::Up, Kind::KeyDown);
    frames(60);
    EXPECT_LT(distance(), 0.1f) << "nothing moves before the engine start";
    key(engine::Key::E, Kind::KeyDown);
    frames(1);
    key(engine::Key::E, Kind::KeyUp);
    // 120 frames at 1/60 s are two seconds of driving.
    frames(120);
    key(engine::Key::Up, Kind::KeyUp);
    EXPECT_GT(distance(), 3.0f);
}

TEST_F(LevelControlsTest, TheMouseOnTheScreenControlsStartsTheEngineAndDrives) {
    const engine::Vec2 engineStart = centreOf("EngineStartButton");
    mouse(Kind::PointerDown, engineStart);
    // The press lasts one whole frame before the release, so the engine steps once with the button
    // held.
    frames(1);
    mouse(Kind::PointerUp, engineStart);
    frames(30);
    const engine::Vec2 accelerator = centreOf("Accelerator");
    mouse(Kind::PointerDown, accelerator);
    frames(120);
    mouse(Kind::PointerUp, accelerator);
    EXPECT_GT(distance(), 3.0f);
}

}  // namespace
