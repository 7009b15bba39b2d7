/*
 * Checks what a hold on the engine freezes and what it leaves alone, and that a system may create
 * another service while the systems are being stepped. Holds are counted, so the engine runs again
 * once each has been released.
 */
#include <gtest/gtest.h>

#include "platform/engine/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "tests/testkit/engine_fixture.h"

namespace {

class HoldTest : public testkit::EngineTest {};

TEST_F(HoldTest, HoldsNestAndStopGameTimeSoundAndInputButNotTheTimeScale) {
    // A value other than the usual 1, so that a hold resetting the scale would show.
    engine.clock().timeScale = 0.5f;
    engine.input().pressKey(engine::Key::Space);
    engine.hold();
    engine.hold();
    const double time = engine.clock().time;
    const double unscaled = engine.clock().unscaledTime;
    stepFrames(30);
    EXPECT_EQ(engine.clock().time, time);
    EXPECT_GT(engine.clock().unscaledTime, unscaled);
    EXPECT_EQ(engine.clock().timeScale, 0.5f);
    EXPECT_TRUE(engine.audio().silent());
    EXPECT_FALSE(engine.audio().paused()) << "the pause flag stays the game's own";
    EXPECT_FALSE(engine.input().getKey(engine::Key::Space));
    EXPECT_EQ(engine.input().touchCount(), 0);
    engine.release();
    EXPECT_TRUE(engine.held()) << "one hold is still on";
    engine.release();
    engine.release();  // one too many is harmless
    stepFrames(1);
    EXPECT_GT(engine.clock().time, time);
    EXPECT_FALSE(engine.audio().silent());
    // The key was never let go, so it reads as pressed again without a new press.
    EXPECT_TRUE(engine.input().getKey(engine::Key::Space));
}

struct Counting : engine::System {
    int frames = 0;
    void frameEnd(float) override { ++frames; }
};

// Asks for the service in every frame. The first request creates it, in the middle of the engine's
// walk over its systems.
struct MakesAService : engine::System {
    engine::Engine* world = nullptr;
    void frameEnd(float) override { world->service<Counting>(); }
};

TEST_F(HoldTest, ASystemMayMakeAnotherServiceInItsFrameEnd) {
    MakesAService maker;
    maker.world = &engine;
    engine.addSystem(&maker);
    stepFrames(3);
    ASSERT_NE(engine.findService<Counting>(), nullptr);
    // A service first stepped in the following frame would have counted 2.
    EXPECT_EQ(engine.findService<Counting>()->frames, 3) << "it steps from the frame it was made in";
    // The system lives on this test's stack and the engine outlives it, so it has to be taken out
    // before the test returns.
    engine.removeSystem(&maker);
}

}  // namespace
