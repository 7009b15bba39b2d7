/*
 * Checks which achievements are reported, and in what order, at the two occasions of a level: when
 * it loads, from the lifetime distance and time, and when the bus is parked, from the stored level
 * indices. Each parameterised test writes preferences first, then loads the level and compares the
 * collected identifiers with a table. Being signed out must suppress both occasions.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/level/leader_bd_manger.h"
#include "tests/level/level_fixture.h"

namespace level_test {
namespace {

using namespace game;
using L = LeaderBdManger;
using Ids = std::vector<std::string>;

TEST(LeaderBdMangerTest, TenDistinctIdentifiersOfEighteenCharactersAreRegistered) {
    // The order matters here: the loop below compares this list with the registered one position
    // by position.
    const Ids ids = {L::achievement_champion,    L::achievement_keen_rider,   L::achievement_bus_love,
                     L::achievement_thriller,    L::achievement_smooth_rider, L::achievement_daring,
                     L::achievement_bus_manic,   L::achievement_licensed,     L::achievement_on_the_go,
                     L::achievement_expert_rider};
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 10u);
    for (const std::string& id : ids) EXPECT_EQ(id.size(), 18u) << id;
    const auto& registered = services::registeredAchievements();
    // A fatal check, because the loop after it indexes the registered list up to this size.
    ASSERT_EQ(registered.size(), 10u);
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(registered[i].id, ids[i]);
}

TEST_F(LevelTest, SignedOutNothingIsReportedOnAnyOccasion) {
    services_.signedIn = false;
    // Distance and time both exceed the highest thresholds in the tables below, and the last level
    // is chosen, so only the signed-out state can keep the reports empty.
    setInt(keys::TravelledDistance, 200000);
    prefs().setFloat(keys::TimeSpend, 20000.0f);
    choose(TimeMode, 29);
    setInt(keys::LevelID, 29);
    load();
    startEngine();
    park();
    EXPECT_TRUE(services_.reports.empty());
}

// Statistics stored before a level loads, with the identifiers expected from that load in
// reporting order.
struct StartCase {
    const char* name;
    int mode;
    int distance;
    float timeSpent;
    Ids reported;
};

class LevelStartAchievementTest : public LevelTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelStartAchievementTest, ReportsWhatTheLifetimeStatisticsHaveEarned) {
    const StartCase& c = GetParam();
    services_.signedIn = true;
    choose(c.mode, 4);
    // The statistics have to be in place before the load, since loading is what reports them.
    setInt(keys::TravelledDistance, c.distance);
    prefs().setFloat(keys::TimeSpend, c.timeSpent);
    load();
    EXPECT_EQ(services_.takeReportedIds(), c.reported);
    for (const auto& report : services_.reports) EXPECT_EQ(report.progress, 100.0);
}

// Distance earns at 1000, 10000 and 100000, and time at 7200 and 18000 seconds; higher values also
// report the lower steps. 999 and 7199.9 fall just short. 1e10 seconds does not fit in a 32-bit
// int, so it guards the comparison against a narrowing conversion. In time mode the daring
// achievement comes before the distance ones.
INSTANTIATE_TEST_SUITE_P(
    Occasions, LevelStartAchievementTest,
    ::testing::Values(
        StartCase{"Nothing", NormalMode, 999, 0, {}},
        StartCase{"SmoothRider", NormalMode, 1000, 0, {L::achievement_smooth_rider}},
        StartCase{
            "KeenRider", NormalMode, 10000, 0, {L::achievement_smooth_rider, L::achievement_keen_rider}},
        StartCase{"Champion",
                  NormalMode,
                  100000,
                  0,
                  {L::achievement_smooth_rider, L::achievement_keen_rider, L::achievement_champion}},
        StartCase{"JustUnderTwoHours", NormalMode, 0, 7199.9f, {}},
        StartCase{"TwoHours", NormalMode, 0, 7200.0f, {L::achievement_bus_love}},
        StartCase{"FiveHours", NormalMode, 0, 18000.0f, {L::achievement_bus_love, L::achievement_bus_manic}},
        StartCase{"TimeBeyondTheIntRange",
                  NormalMode,
                  0,
                  1e10f,
                  {L::achievement_bus_love, L::achievement_bus_manic}},
        StartCase{
            "TimeModeIsDaring", TimeMode, 1000, 0, {L::achievement_daring, L::achievement_smooth_rider}},
        StartCase{"FreeModeOnlyStatistics", FreeMode, 1000, 0, {L::achievement_smooth_rider}}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds the two stored level indices separately from the mode, because either can earn an
// achievement whichever mode is played.
struct CompletionCase {
    const char* name;
    int mode;
    int levelId;
    int levelIdTime;
    Ids reported;
};

class CompletionAchievementTest : public LevelTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionAchievementTest, ReportsByBothStoredLevelIndices) {
    const CompletionCase& c = GetParam();
    services_.signedIn = true;
    setInt(keys::Mode, c.mode);
    setInt(keys::LevelID, c.levelId);
    setInt(keys::LevelIDTIME, c.levelIdTime);
    load();
    // Discards what the load reported, such as the daring achievement in time mode, so the final
    // check sees only what follows.
    services_.takeReportedIds();
    startEngine();
    park();
    EXPECT_EQ(services_.takeReportedIds(), c.reported);
}

// Indices count from zero, so 29 is the thirtieth level. Index 3 earns nothing, while a
// LevelIDTIME of 4 earns the licence even in normal mode. LevelID 14 does not bring the thriller
// achievement, although LevelIDTIME 9 does in time mode.
INSTANTIATE_TEST_SUITE_P(
    Levels, CompletionAchievementTest,
    ::testing::Values(
        CompletionCase{"TimeLevelNine", TimeMode, 0, 9, {L::achievement_licensed, L::achievement_thriller}},
        CompletionCase{"NormalLevelThree", NormalMode, 3, 0, {}},
        CompletionCase{"OtherModesIndexCounts", NormalMode, 3, 4, {L::achievement_licensed}},
        CompletionCase{
            "NormalLevelFourteen", NormalMode, 14, 0, {L::achievement_licensed, L::achievement_on_the_go}},
        CompletionCase{"LastLevel",
                       NormalMode,
                       29,
                       0,
                       {L::achievement_licensed, L::achievement_on_the_go, L::achievement_expert_rider}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level_test
