/*
 * Checks that number conversion and addition stop at the limits of their type, and that the rules
 * built on them do the same. The first two tests cover toInt and saturatingAdd directly; the last
 * passes extreme values through rewards, totals and the unlock counter, where an unguarded int sum
 * would overflow, which is undefined behaviour in C++.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/rules/level_rules.h"
#include "game/rules/saturation.h"
#include "game/rules/scoring.h"

namespace {

using namespace game::rules;
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::lowest();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SaturationTest, NumbersBecomeIntsHeldAtTheLimitsWithNaNAsZero) {
    struct Case {
        double value;
        int expected;
    };
    // The fraction is cut towards zero, so -2.9 gives -2. A double holds each int exactly, which
    // lets the table probe both sides of a limit: 2147483646.5 is still in range and is cut, while
    // 2147483648.0 is held at kMax. Casting an out-of-range double or NaN straight to int is
    // undefined, so the check has to come before the cast.
    const Case cases[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {1e10, kMax},
        {-1e30, kMin},
        {kInf, kMax},
        {-kInf, kMin},
        {kNaN, 0},
        {2147483647.0, kMax},
        {2147483648.0, kMax},
        {-2147483648.0, kMin},
        {-2147483649.0, kMin},
        {2147483646.5, 2147483646},
    };
    for (const Case& c : cases) EXPECT_EQ(toInt(c.value), c.expected) << c.value;
}

TEST(SaturationTest, SumsStopAtTheLimitsInsteadOfWrapping) {
    struct Case {
        int a, b, sum;
    };
    // Operands of opposite sign cannot overflow, so kMax + kMin must come out as the exact -1 and
    // not be held at a limit.
    const Case cases[] = {
        {200, 8000, 8200}, {kMax - 1420, 30000, kMax}, {kMax, 100, kMax},
        {kMin, -1, kMin},  {kMax, kMin, -1},           {-5000, 200, -4800},
    };
    for (const Case& c : cases) EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;

    constexpr float kLargest = std::numeric_limits<float>::max();
    EXPECT_EQ(saturatingAdd(1e10f, 120.0f), 1e10f + 120.0f);
    // The float sum would be infinity; the result stays at the largest finite value, and adding
    // minus infinity stops at its negative.
    EXPECT_EQ(saturatingAdd(kLargest, kLargest), kLargest);
    EXPECT_EQ(saturatingAdd(5.0f, -std::numeric_limits<float>::infinity()), -kLargest);
    EXPECT_EQ(saturatingAdd(5.0f, std::numeric_limits<float>::quiet_NaN()), 5.0f) << "no number adds nothing";
}

// Values a store or a script can carry: the game's totals saturate instead of overflowing.
TEST(SaturationTest, TotalsOfHostileLevelsAndAmountsSaturate) {
    EXPECT_EQ(levelReward(kMax), kMax) << "LevelID 2147483647";
    EXPECT_EQ(levelReward(kMin), kMin);
    // This difference, -2147482647, still fits in an int, so it must be exact; starting from kMin
    // in the next check, it no longer fits.
    EXPECT_EQ(normalModeTotal(1000, kMax), 1000 - kMax) << "Damage 2147483647";
    EXPECT_EQ(normalModeTotal(kMin, kMax), kMin);
    EXPECT_EQ(timeBonus({1e30f, 0}), kMax);
    EXPECT_EQ(timeBonus({-std::numeric_limits<float>::infinity(), 0}), kMin) << "a clock of -inf";
    EXPECT_EQ(timeBonus({std::numeric_limits<float>::quiet_NaN(), 0}), 0);
    EXPECT_EQ(timeModeTotal(kMax, {1, 0}), kMax);
    EXPECT_EQ(unlockedAfter(kMax, kMax), kMax) << "the newest level at the limit";
    // The newest level is the counter minus one, so this pair would raise the counter to kMax + 1;
    // it stays at kMax.
    EXPECT_EQ(unlockedAfter(kMax - 1, kMax), kMax);
    EXPECT_EQ(unlockedAfter(kMax, 5), 5);
}

}  // namespace
