/*
 * Checks the parking clock and the time gauge by stepping frames and reading the goal's texts and
 * fields. In normal mode the clock counts up from zero; in time mode it counts down from
 * timeLimit, which has to be set before load() because the scene takes it over there. Reaching
 * zero fails the level once, with tcounter as the latch. The gauge follows its own counter,
 * ActiveTime, which advances only under the conditions the last test sets out.
 */
#include <gtest/gtest.h>

#include "tests/level/level_fixture.h"

namespace level_test {
namespace {

using namespace game;

// The minute rolls over once seconds pass 59, not 60. From 58.99 the first frame shows 59 and the
// next rolls to minute 1, second 0. The rollover frame writes the minute unpadded, "1:00", whereas
// ordinary frames pad it, as in "00:59".
TEST_F(LevelTest, ClockCountsUpWithAFiftyNineSecondMinute) {
    LevelScene& s = load();
    startEngine();
    s.goal->seconds = 58.99f;
    stepFrames(1);
    EXPECT_EQ(s.goal->_text->text, "00:59");
    stepFrames(1);
    EXPECT_EQ(s.goal->_text->text, "1:00");
    EXPECT_EQ(s.goal->minutes, 1.0f);
    EXPECT_EQ(s.goal->seconds, 0.0f);
    s.goal->minutes = 12;
    s.goal->seconds = 5.5f;
    stepFrames(1);
    EXPECT_EQ(s.goal->_text->text, "12:05");
    EXPECT_EQ(s.goal->ReadCurrentTIme(), "CurrentTime : 12:05");
}

TEST_F(LevelTest, ClockStandsWhileFrozen) {
    LevelScene& s = load();
    startEngine();
    s.manager->PauseMenu1();
    stepSeconds(3.0f);
    EXPECT_EQ(s.goal->seconds, 0.0f);
}

TEST_F(LevelTest, NormalModeStartsTheClockAtZeroWhateverTheSceneSet) {
    timeLimit = {3, 20};
    LevelScene& s = load();
    EXPECT_EQ(s.goal->minutes, 0.0f);
    EXPECT_EQ(s.goal->seconds, 0.0f);
}

// The limit here is the fixture's own 2:00, giving MaxTime 2 * 60 = 120. The first frame borrows a
// minute and shows "1:59"; the second is already below 59 and shows "01:58".
TEST_F(LevelTest, ClockCountsDownFromTheLimitAcrossTheMinute) {
    choose(TimeMode, 4);
    LevelScene& s = load();
    EXPECT_EQ(s.goal->MaxTime, 120.0f);
    EXPECT_EQ(s.goal->min1, 2.0f);
    startEngine();
    stepFrames(1);
    EXPECT_EQ(s.goal->_text->text, "1:59");
    stepFrames(1);
    EXPECT_EQ(s.goal->_text->text, "01:58");
}

TEST_F(LevelTest, TimeOutFailsOnTheFrameTheClockReachesZeroAndOnlyOnce) {
    timeLimit = {0, 1};
    choose(TimeMode, 4);
    LevelScene& s = load();
    startEngine();
    int frames = 0;
    while (s.goal->seconds > 0.0f && frames < 100) {
        EXPECT_FALSE(s.manager->levFailedObj->activeSelf()) << "frame " << frames;
        stepFrames(1, 0.02f);
        ++frames;
    }
    // One second at 0.02 a frame takes 50 frames; one either way is allowed for rounding in the
    // repeated subtraction. The limit of 100 in the loop keeps a stopped clock from hanging the
    // test.
    EXPECT_NEAR(frames, 50, 1);
    EXPECT_TRUE(s.manager->levFailedObj->activeSelf());
    EXPECT_FALSE(s.manager->Controller->activeSelf());
    EXPECT_FALSE(s.controller(0).steeringWheelInput);
    EXPECT_EQ(engine.clock().timeScale, 0.0f);
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_EQ(s.goal->tcounter, 1);

    // The panel is hidden by hand so that a second time-out would be seen bringing it back.
    s.manager->levFailedObj->setActive(false);
    stepFrames(5, 0.02f);
    EXPECT_FALSE(s.manager->levFailedObj->activeSelf()) << "the time-out fires once";
    EXPECT_EQ(s.goal->_text->text, "0:00");

    s.goal->tcounter = 0;
    stepFrames(1, 0.02f);
    EXPECT_TRUE(s.manager->levFailedObj->activeSelf()) << "a continue that clears the counter re-arms it";
}

struct GaugeCase {
    float activeTime;
    float fill;
    engine::Color color;
};

class TimeGaugeTest : public LevelTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(TimeGaugeTest, EmptiesWithTheTimeDrivenAndTurnsYellowThenRed) {
    const GaugeCase& c = GetParam();
    timeLimit = {1, 40};
    choose(TimeMode, 2);
    LevelScene& s = load();
    startEngine();
    s.goal->ActiveTime = c.activeTime;
    // A frame of zero length redraws the gauge without adding to the ActiveTime just written.
    stepFrames(1, 0.0f);
    EXPECT_FLOAT_EQ(s.goal->slowDownFillImg->fillAmount, c.fill);
    EXPECT_EQ(s.goal->slowDownFillImg->color, c.color);
}

INSTANTIATE_TEST_SUITE_P(Fills, TimeGaugeTest,
                         ::testing::Values(GaugeCase{40, 0.6f, engine::colors::white},
                                           GaugeCase{50, 0.5f, level::kBarYellow},
                                           GaugeCase{79, 0.21f, level::kBarYellow},
                                           GaugeCase{80, 0.2f, level::kBarRed},
                                           GaugeCase{150, 0.0f, level::kBarRed}));

TEST_F(LevelTest, ALimitOfZeroShowsAnEmptyGaugeInsteadOfDividingByZero) {
    timeLimit = {0, 0};
    choose(TimeMode, 2);
    LevelScene& s = load();
    startEngine();
    // With no time to run, the time-out panel may already show, and the gauge stands still behind
    // a panel, so it is hidden before the frame that draws the gauge.
    s.manager->levFailedObj->setActive(false);
    stepFrames(1, 0.0f);
    EXPECT_EQ(s.goal->slowDownFillImg->fillAmount, 0.0f);
}

TEST_F(LevelTest, TimeGaugeStandsWhileAPanelShowsOrBeforeTheEngineStart) {
    choose(TimeMode, 2);
    LevelScene& s = load();
    stepSeconds(1.0f);
    EXPECT_EQ(s.goal->ActiveTime, 0.0f);
    startEngine();
    stepSeconds(1.0f);
    const float driven = s.goal->ActiveTime;
    EXPECT_NEAR(driven, 1.0f, 0.02f);
    // Only the panel is switched on and the level is not completed, so it is the visible panel
    // that must stop the gauge.
    s.manager->levcomptObj->setActive(true);
    stepSeconds(1.0f);
    EXPECT_EQ(s.goal->ActiveTime, driven);
}

}  // namespace
}  // namespace level_test
