/*
 * Checks the rules for moving between levels and scenes: track, next level, unlock counter and
 * free mode order, with indices outside the range included.
 */
#include <gtest/gtest.h>

#include "game/rules/level_rules.h"

namespace {

using namespace game::rules;

TEST(LevelRulesTest, TrackByLevelIndex) {
    struct Case {
        int level;
        Track track;
    };
    // Blocks of five levels alternate up to 29, but the pattern does not go on: 40 / 5 = 8 is even
    // and would give First, yet the answer stays Second.
    const Case cases[] = {
        {0, Track::First},  {4, Track::First},   {5, Track::Second},  {9, Track::Second},
        {10, Track::First}, {14, Track::First},  {15, Track::Second}, {19, Track::Second},
        {20, Track::First}, {24, Track::First},  {25, Track::Second}, {29, Track::Second},
        {-1, Track::First}, {40, Track::Second},
    };
    for (const Case& c : cases) EXPECT_EQ(trackFor(c.level), c.track) << c.level;
}

TEST(LevelRulesTest, NextLevelWrapsAfterTheLast) {
    const std::pair<int, int> cases[] = {{0, 1}, {7, 8}, {28, 29}, {29, 0}, {35, 0}};
    for (const auto& [level, next] : cases) EXPECT_EQ(nextLevel(level), next) << level;
}

TEST(LevelRulesTest, TheCounterGrowsOnlyForTheNewestUnlockedLevel) {
    struct Case {
        int level, counter, after;
    };
    // The newest unlocked level is the counter minus one: level 4 with counter 5 gives 6.
    // Replaying level 3, or finishing the still locked level 5, leaves 5.
    const Case cases[] = {{0, 1, 2}, {4, 5, 6}, {3, 5, 5}, {5, 5, 5}, {29, 30, 31}, {0, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(unlockedAfter(c.level, c.counter), c.after) << c.level;
}

TEST(LevelRulesTest, ScenePairsAndTheFreeModeRound) {
    struct Case {
        int scene, pair, nextFree;
    };
    // Pairs start at 1, 3 and 5. Free mode visits 1, 5, 2, 4, 3, 6 and returns to 1, so changing
    // one entry can cut scenes out of the round.
    const Case cases[] = {{0, 0, 0}, {1, 1, 5}, {2, 1, 4}, {3, 3, 6}, {4, 3, 3},
                          {5, 5, 2}, {6, 5, 1}, {7, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(pairStart(c.scene), c.pair);
        EXPECT_EQ(nextFreeModeScene(c.scene), c.nextFree);
    }
}

}  // namespace
