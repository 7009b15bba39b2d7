/*
 * Checks the scoring of a finished level: stars, coin rewards, time arithmetic, the stored best
 * time and the completion extras. Times are ClockTime pairs of minutes and seconds, so several
 * cases probe where one minute passes into the next.
 */
#include <gtest/gtest.h>

#include "game/rules/scoring.h"

namespace {

using namespace game::rules;

TEST(ScoringTest, StarsByFinishingTime) {
    struct Case {
        ClockTime finish;
        // Empty differs from zero stars: 5:10 earns 0, while 3:00 and 0:59.5 give no rating. The
        // upper bounds are inclusive: 1:00 still earns 3, 1:30 earns 2 and 2:00 earns 1.
        std::optional<int> stars;
    };
    const Case cases[] = {
        {{0, 0}, 3},
        {{0, 59}, 3},
        {{1, 0}, 3},
        {{1, 0.5f}, 2},
        {{1, 30}, 2},
        {{1, 31}, 1},
        {{1, 59}, 1},
        {{2, 0}, 1},
        {{2, 0.1f}, 0},
        {{5, 10}, 0},
        {{3, 0}, std::nullopt},
        {{0, 59.5f}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finish.minutes << ":" << c.finish.seconds);
        EXPECT_EQ(stars(c.finish), c.stars);
    }
}

TEST(ScoringTest, RewardsAndTotals) {
    // The reward is 1000 times the level index plus one, so index 29 gives 30000.
    EXPECT_EQ(levelReward(0), 1000);
    EXPECT_EQ(levelReward(29), 30000);
    EXPECT_EQ(normalModeTotal(1000, 300), 700);
    EXPECT_EQ(normalModeTotal(1000, 6000), -5000) << "damage may exceed the reward";
    // Ten coins for each second: 1:30 is 90 seconds, so 900.
    EXPECT_EQ(timeBonus({1, 30}), 900);
    EXPECT_EQ(timeBonus({0, 2.55f}), 25) << "truncated";
    EXPECT_EQ(timeModeTotal(3000, {0, 10}), 3100);
}

TEST(ScoringTest, TimeUsedBorrowsAMinute) {
    struct Case {
        ClockTime limit, left, used;
    };
    // For 1:10 less 0:40 the seconds give -30, so a minute is borrowed: 0 minutes and 60 - 30 = 30
    // seconds.
    const Case cases[] = {
        {{2, 0}, {1, 30}, {0, 30}},
        {{1, 10}, {0, 40}, {0, 30}},
        {{2, 0}, {2, 0}, {0, 0}},
        {{1, 30}, {0, 0}, {1, 30}},
    };
    for (const Case& c : cases) EXPECT_EQ(timeUsed(c.limit, c.left), c.used);
}

TEST(ScoringTest, BestTimeKeepsTheFasterFinish) {
    struct Case {
        // The stored best is two separate values, and either may be missing. With 1 minute stored
        // but no seconds, a finish of 2:07 gives 1:07: the lower minute stays and the seconds come
        // from the finish. When both are stored, minutes decide before seconds, so 1:50 beats
        // 2:05.
        std::optional<float> minutes, seconds;
        ClockTime finish, best;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, {1, 20}, {1, 20}},
        {1.0f, 30.0f, {1, 20}, {1, 20}},
        {1.0f, 10.0f, {1, 20}, {1, 10}},
        {2.0f, 5.0f, {1, 50}, {1, 50}},
        {0.0f, 50.0f, {1, 5}, {0, 50}},
        {1.0f, std::nullopt, {2, 7}, {1, 7}},
        {std::nullopt, 40.0f, {0, 30}, {0, 30}},
    };
    for (const Case& c : cases) EXPECT_EQ(bestTimeAfter(c.minutes, c.seconds, c.finish), c.best);
}

TEST(ScoringTest, CompletionExtras) {
    struct Case {
        int level, stars;
        ClockTime finish;
        int extras;
    };
    // Levels 19 and 20 share the time 0:05 but get 120 and 20: the group bonus is gone from level
    // 20, and what remains comes from the result itself.
    const Case cases[] = {
        {0, 3, {0, 40}, 70},   {9, 1, {1, 40}, 50},  {10, 2, {1, 20}, 85}, {14, 3, {1, 0}, 95},
        {15, 0, {3, 10}, 100}, {19, 2, {0, 5}, 120}, {20, 3, {0, 5}, 20},  {29, 0, {2, 30}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(completionExtras(c.level, c.stars, c.finish), c.extras);
    }
    EXPECT_EQ(levelGroupBonus(20), 0);
}

}  // namespace
