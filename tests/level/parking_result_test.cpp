/*
 * Ends runs and checks what they leave behind: the result panel, the coin balance, stars, best
 * times, unlock counters and the sound. Most tests store their choices, load, start the engine,
 * write the clock or distance into the scene and then call park(). Others call the goal's bonus
 * methods directly to test one rule without a full finish. Expected balances include the 200 coins
 * the player starts with. In free mode the same trigger is a gateway that leads to another scene.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/level/level_fixture.h"

namespace level_test {
namespace {

using namespace game;

struct NormalResultCase {
    // Becomes part of the gtest test name, so it must be unique and consist of letters and digits.
    const char* name;
    int level;
    int damageBefore;
    bool seatBelt;
    const char* damageLine;
    // Reward minus damage, where the reward is 1000 * (level + 1) and an open seat belt adds 100
    // to the damage. BeltOpen gives 3000 - (400 + 100) = 2500. The result may go below zero: 1000
    // - 4000 = -3000.
    int total;
    int presentationBonus;  // what LevelComptBonus pays on top, at a 0:45 finish with three stars
};

class NormalResultTest : public LevelTest, public ::testing::WithParamInterface<NormalResultCase> {};

TEST_P(NormalResultTest, DeductsTheDamageAndPaysThePresentationBonus) {
    const NormalResultCase& c = GetParam();
    choose(NormalMode, c.level);
    setInt(keys::Damage, c.damageBefore);
    LevelScene& s = load();
    startEngine();
    if (c.seatBelt) s.manager->SeatBeltButton();
    // The fraction is cut off, not rounded: 124.6 is shown and stored as 124.
    s.controller(0).distanceTravelled = 124.6f;
    s.goal->seconds = 45.0f;
    park();
    ParkingDestination& goal = *s.goal;
    EXPECT_EQ(goal.distTravelTxt->text, "124 M");
    EXPECT_EQ(goal.damageTxt->text, c.damageLine);
    EXPECT_EQ(goal.damageTxt->color, engine::colors::red);
    EXPECT_EQ(goal.rewardsTxt->text, "$ " + std::to_string(1000 * (c.level + 1)));
    EXPECT_EQ(goal.totalBonusTxt->text, "$ " + std::to_string(c.total));
    EXPECT_EQ(goal.totalBonus, c.total);
    // In normal mode the balance receives the total after damage, the level reward and the
    // presentation bonus. For BeltOpen that is 200 + 2500 + 3000 + 70 = 5770.
    EXPECT_EQ(getInt(keys::Tcoins), 200 + c.total + 1000 * (c.level + 1) + c.presentationBonus);
    EXPECT_EQ(getInt(keys::Distance), 124);
    EXPECT_TRUE(goal.distancetextMsg->gameObject().activeSelf());
    EXPECT_FALSE(goal.TravellTimeMsg->gameObject().activeSelf());
    EXPECT_TRUE(goal.damagetextMsg->gameObject().activeSelf());
    EXPECT_FALSE(goal.TimeBonusMsg->gameObject().activeSelf());
    EXPECT_EQ(getInt(keys::Level(c.level)), 3);
}

INSTANTIATE_TEST_SUITE_P(Damage, NormalResultTest,
                         ::testing::Values(NormalResultCase{"BeltOpen", 2, 400, false, "$ 500", 2500, 70},
                                           NormalResultCase{"BeltFastened", 2, 400, true, "$ 400", 2600, 70},
                                           NormalResultCase{"NegativeTotal", 0, 4000, true, "$ 4000", -3000,
                                                            70},
                                           NormalResultCase{"LateLevel", 22, 0, true, "$ 0", 23000, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rounding has to happen before the split into minutes and seconds. Otherwise 59.6 seconds would
// read "0:60" instead of "1:00"; a slightly negative remainder such as -0.3 becomes "0:00".
TEST(ResultTime, ReadsMinutesAndTwoDigitSecondsRoundedToTheSecond) {
    struct Case {
        float minutes, seconds;
        const char* shown;
    } cases[] = {{0, 5, "0:05"}, {1, 30, "1:30"}, {0, 59.6f, "1:00"}, {2, 0.4f, "2:00"}, {0, -0.3f, "0:00"}};
    for (const Case& c : cases) EXPECT_EQ(game::level::minutesAndSeconds(c.minutes, c.seconds), c.shown);
}

// With the fixture's limit of 2:00 and 1:30 left, the time used is 0:30 and the bonus is 90 * 10 =
// 900. The level played is 6, but LevelID 1 sets the reward of 2000, so the total is 2900. Unlike
// normal mode, the balance rises by that total alone.
TEST_F(LevelTest, TimeModeResultShowsTimeUsedAndPaysTenCoinsASecondLeft) {
    choose(TimeMode, 6);
    setInt(keys::LevelID, 1);
    LevelScene& s = load();
    startEngine();
    s.manager->SeatBeltButton();
    s.goal->minutes = 1;
    s.goal->seconds = 30;
    park();
    ParkingDestination& goal = *s.goal;
    EXPECT_EQ(goal.distTravelTxt->text, "0:30");
    EXPECT_EQ(goal.damageTxt->text, "$ 900") << "money reads $ N on every line";
    EXPECT_EQ(goal.damageTxt->color, engine::colors::green);
    EXPECT_EQ(goal.rewardsTxt->text, "$ 2000") << "the reward follows LevelID in every mode";
    EXPECT_EQ(goal.totalBonus, 2900);
    EXPECT_EQ(getInt(keys::Tcoins), 200 + 2900);
    EXPECT_TRUE(goal.TravellTimeMsg->gameObject().activeSelf());
    EXPECT_TRUE(goal.TimeBonusMsg->gameObject().activeSelf());
    EXPECT_FALSE(goal.damagetextMsg->gameObject().activeSelf());
    EXPECT_FALSE(prefs().hasKey(keys::Level(1))) << "no stars or best time in time mode";
    EXPECT_FALSE(prefs().hasKey(keys::CarMinutes(1)));
}

TEST_F(LevelTest, CompletionTakesControlsFreezesTimeAndIgnoresASecondEntry) {
    choose(NormalMode, 5);
    LevelScene& s = load();
    startEngine();
    // The goal's own collider stands in for an object that is not tagged as the player.
    s.goal->onTriggerEnter(*s.goal->getComponent<engine::Collider>());
    EXPECT_FALSE(s.manager->levcomptObj->activeSelf()) << "only the vehicle tagged Player completes";

    park();
    EXPECT_TRUE(s.manager->levcomptObj->activeSelf());
    EXPECT_FALSE(s.manager->Controller->activeSelf());
    EXPECT_FALSE(s.controller(0).steeringWheelInput);
    EXPECT_EQ(engine.clock().timeScale, 0.0f);
    EXPECT_TRUE(log.contains("Level Completed"));
    EXPECT_FALSE(s.finished->childAt(5)->activeSelf());
    // The balance is remembered so that a second entry into the goal can be shown to pay nothing
    // more.
    const int coins = getInt(keys::Tcoins);
    park();
    EXPECT_EQ(getInt(keys::Tcoins), coins);
}

// Completion freezes game time, yet the sound must play on for the jingle and pause afterwards, so
// the delay cannot depend on the time scale.
TEST_F(LevelTest, SoundStopsOnceTheJingleHasEnded) {
    load();
    startEngine();
    park();
    EXPECT_FALSE(engine.audio().paused());
    stepSeconds(5.0f);
    EXPECT_TRUE(engine.audio().paused());
}

// The counter is one above the newest open level's index. Finishing level 4 at counter 5 raises it
// to 6; replaying level 2 leaves it at 5.
struct UnlockCase {
    int mode;
    int level;
    int counter;
    int counterAfter;
};

class UnlockTest : public LevelTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, OnlyTheNewestLevelUnlocksTheNext) {
    const UnlockCase& c = GetParam();
    // Each mode has its own counter, so progress in one must not open levels in the other.
    const std::string_view key = c.mode == TimeMode ? keys::LevelNumTM : keys::LevelNum;
    choose(c.mode, c.level);
    setInt(key, c.counter);
    load();
    startEngine();
    park();
    EXPECT_EQ(getInt(key), c.counterAfter);
    // The log line joins level and new counter without spaces, for example "TimeLev9lev11". It is
    // expected only when a time mode counter has changed.
    const std::string line =
        " Compt TimeLev" + std::to_string(c.level) + "lev" + std::to_string(c.counterAfter);
    EXPECT_EQ(log.contains(line), c.mode == TimeMode && c.counterAfter != c.counter);
}

INSTANTIATE_TEST_SUITE_P(Counters, UnlockTest,
                         ::testing::Values(UnlockCase{NormalMode, 4, 5, 6}, UnlockCase{NormalMode, 2, 5, 5},
                                           UnlockCase{TimeMode, 9, 10, 11}, UnlockCase{TimeMode, 3, 10, 10}));

// The upper bounds are inclusive: 1:00 still earns three stars, 1:30 two and 2:00 one. A finish at
// 2:10 stores 0, whereas 3:00 and 0:59.5 store nothing.
struct StarCase {
    float minutes;
    float seconds;
    int stored;  // -1: nothing stored, the previous value stays
};

class StarTest : public LevelTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarTest, StoresTheStarsOfTheFinishingTime) {
    const StarCase& c = GetParam();
    choose(NormalMode, 4);
    // Seeding 2 lets the cases that store nothing be told from those that write a 0.
    setInt(keys::Level(4), 2);
    LevelScene& s = load();
    s.goal->minutes = c.minutes;
    s.goal->seconds = c.seconds;
    s.goal->StarBonus();
    EXPECT_EQ(getInt(keys::Level(4)), c.stored < 0 ? 2 : c.stored);
}

INSTANTIATE_TEST_SUITE_P(Times, StarTest,
                         ::testing::Values(StarCase{0, 45, 3}, StarCase{1, 0, 3}, StarCase{1, 15, 2},
                                           StarCase{1, 30, 2}, StarCase{1, 45, 1}, StarCase{2, 0, 1},
                                           StarCase{2, 10, 0}, StarCase{3, 0, -1}, StarCase{0, 59.5f, -1}));

// The finishes build on each other, so their order matters. 2:05 does not replace 1:10 although 5
// is less than 10, because minutes are compared first. For the same reason 0:50.7 wins despite its
// larger seconds, and is shown cut to "00:50".
TEST_F(LevelTest, BestTimeKeepsTheSmallestMinutesThenSeconds) {
    choose(NormalMode, 3);
    LevelScene& s = load();
    ParkingDestination& goal = *s.goal;
    EXPECT_EQ(goal.ReadBestTime(), "Best Time       : 00:00");
    const std::pair<float, float> finishes[] = {{1, 20}, {1, 10}, {1, 40}, {2, 5}, {0, 50.7f}};
    const char* best[] = {"01:20", "01:10", "01:10", "01:10", "00:50"};
    for (size_t i = 0; i < std::size(finishes); ++i) {
        goal.minutes = finishes[i].first;
        goal.seconds = finishes[i].second;
        goal.LevelComptBonus();
        EXPECT_EQ(goal.ReadBestTime(), std::string("Best Time       : ") + best[i]) << "finish " << i;
    }
}

// A finish under a minute stores 0 minutes, so only the presence of the key can tell a record from
// no record; testing the value for zero would lose it.
TEST_F(LevelTest, ABestTimeOfZeroMinutesIsStillABestTime) {
    choose(NormalMode, 3);
    LevelScene& s = load();
    s.goal->seconds = 30;
    s.goal->LevelComptBonus();
    EXPECT_TRUE(prefs().hasKey(keys::CarMinutes(3)));
    EXPECT_EQ(prefs().getFloat(keys::CarMinutes(3)), 0.0f);
}

// One finish with the stars already stored for it. The third line depends on the level: $ 50 at
// level 3, $ 75 at 12, $ 100 at 17, and at level 25 it is not written.
struct BonusCase {
    int level;
    int stars;
    float minutes;
    float seconds;
    int extra;
    std::array<const char*, 3> lines;
};

class PresentationTest : public LevelTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(PresentationTest, ExtraCoinsAndSummaryLinesAgree) {
    const BonusCase& c = GetParam();
    choose(NormalMode, c.level);
    setInt(keys::Level(c.level), c.stars);
    LevelScene& s = load();
    ParkingDestination& goal = *s.goal;
    // The marker text shows whether the third line was written at all, which an empty text could
    // not.
    goal.levcp[2]->text = "unchanged";
    goal.bonusCash = 1000;
    goal.minutes = c.minutes;
    goal.seconds = c.seconds;
    // The order matters: this call adds the extra coins to bonusCash and pays the sum, and the
    // next one prints it. In the first case bonusCash becomes 1000 + 70 and the balance 200 + 1070
    // = 1270.
    goal.LevelComptBonus();
    goal.showLevelComptAchievment();
    EXPECT_EQ(goal.bonusCash, 1000 + c.extra);
    EXPECT_EQ(getInt(keys::Tcoins), 200 + 1000 + c.extra);
    EXPECT_EQ(goal.levcp[0]->text, c.lines[0]);
    EXPECT_EQ(goal.levcp[1]->text, c.lines[1]);
    EXPECT_EQ(goal.levcp[2]->text, c.lines[2]);
    EXPECT_EQ(goal.levcp[3]->text, "$ " + std::to_string(1000 + c.extra));
    // The star pictures run downwards: index 0 is for three stars, 1 for two and 2 for one. Index
    // 3 is on for any count above zero.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(goal.stars[i]->activeSelf(), c.stars == 3 - i) << "stars " << i;
    EXPECT_EQ(goal.stars[3]->activeSelf(), c.stars != 0);
}

INSTANTIATE_TEST_SUITE_P(Bonuses, PresentationTest,
                         ::testing::Values(BonusCase{3, 3, 0, 50, 70, {"$ 10", "$ 10", "$ 50"}},
                                           BonusCase{12, 1, 1, 45, 75, {"$ 0", "$ 0", "$ 75"}},
                                           BonusCase{17, 2, 1, 0, 120, {"$ 10", "$ 0", "$ 100"}},
                                           BonusCase{25, 0, 2, 30, 0, {"$ 0", "$ 0", "unchanged"}}));

struct GatewayCase {
    int from;
    int to;
};

class FreeModeGatewayTest : public LevelTest, public ::testing::WithParamInterface<GatewayCase> {};

// The goal's own collider is enough here, whereas outside free mode only the tagged player counts.
// The distance is stored before leaving, with 77.7 cut to 77, and the new scene is active after
// one more frame.
TEST_P(FreeModeGatewayTest, AnyColliderSendsThePlayerOnAroundTheCycle) {
    choose(FreeMode, 0);
    LevelScene& s = load(GetParam().from);
    s.controller(0).distanceTravelled = 77.7f;
    s.goal->onTriggerEnter(*s.goal->getComponent<engine::Collider>());
    EXPECT_EQ(getInt(keys::Distance), 77);
    EXPECT_FALSE(s.manager->levcomptObj->activeSelf());
    stepFrames(1);
    EXPECT_EQ(engine.activeScene(), GetParam().to);
}

// The route visits the scenes in the order 1, 5, 2, 4, 3, 6 and returns to 1, so each scene
// appears once as a start and once as a target.
INSTANTIATE_TEST_SUITE_P(Cycle, FreeModeGatewayTest,
                         ::testing::Values(GatewayCase{1, 5}, GatewayCase{5, 2}, GatewayCase{2, 4},
                                           GatewayCase{4, 3}, GatewayCase{3, 6}, GatewayCase{6, 1}));

}  // namespace
}  // namespace level_test
