#include <gtest/gtest.h>

#include <cmath>

#include "game/data/preference_keys.h"
#include "game/level/parking_destination.h"
#include "tests/scenes/level_session.h"

namespace {

using game::ParkingDestination;
namespace keys = game::keys;

// One physics step a frame: the same drive in fewer frames.
constexpr float kFrame = 0.02f;

/// Spreads the levels over all six scenes: a level plays the same in every one.
int sceneFor(int level) {
    return 1 + 2 * (level / 10) + level % 2;
}

/// Starts the engine, fastens the belt and lets the autopilot drive.
std::string drive(scenetest::LevelSession& s) {
    return s.run("call LevelManager.startEngineButton\ncall LevelManager.SeatBeltButton\nautopilot\n");
}

ParkingDestination& goal(scenetest::LevelSession& s) {
    return *s.engine().findObjectOfType<ParkingDestination>();
}

// Stars by the time on the clock, as the rules give them.
int starsFor(int m, float sec) {
    if ((m == 1 && sec == 0) || (m == 0 && sec <= 59)) return 3;
    if (m == 1 && sec <= 30) return 2;
    if (m == 1 || (m == 2 && sec == 0)) return 1;
    return 0;
}

class NormalModeWin : public ::testing::TestWithParam<int> {};

TEST_P(NormalModeWin, TheCarParksCleanlyAndIsPaidAsTheRulesSay) {
    const int level = GetParam();
    scenetest::LevelSession s(kFrame);
    s.prefs().setInt(keys::LevelNum, level + 1);
    s.prefs().setInt(keys::Tcoins, 500);
    s.startLevel(sceneFor(level), game::NormalMode, level, 0);
    ASSERT_EQ(drive(s), "autopilot parked\n");

    // The clock runs on to the end of the frame in which the goal was reached; the rules read it at the goal.
    ParkingDestination& g = goal(s);
    const float m = s.prefs().getFloat(keys::CarMinutes(level)),
                sec = s.prefs().getFloat(keys::CarSeconds(level));
    EXPECT_EQ(m, g.minutes);
    EXPECT_NEAR(sec, g.seconds, kFrame * 1.01f);
    const int reward = 1000 * (level + 1);
    EXPECT_EQ(s.prefs().getInt(keys::Damage), 0) << "the route touched something that counts";
    const int stars = starsFor(static_cast<int>(m), sec);
    EXPECT_EQ(s.prefs().getInt(keys::Level(level)), stars);
    const int stage = level <= 9 ? 50 : level <= 14 ? 75 : level <= 19 ? 100 : 0;
    const bool quick = (m == 1 && sec == 0) || (m == 0 && sec <= 59);
    EXPECT_EQ(g.bonusCash, reward + (stars >= 2 ? 10 : 0) + (quick ? 10 : 0) + stage);
    // Paid once: the total line is the reward less the damage (none) with the extras, and that is what is
    // paid.
    EXPECT_EQ(g.totalBonus, g.bonusCash);
    EXPECT_EQ(s.prefs().getInt(keys::Tcoins), 500 + g.totalBonus);
    EXPECT_EQ(s.run("text TotalValue\n"), "text TotalValue $ " + std::to_string(g.totalBonus) + "\n");
    EXPECT_EQ(s.prefs().getInt(keys::LevelNum), level + 2);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, NormalModeWin, ::testing::Range(0, 30));

struct VehicleRun {
    int vehicle;
    int level;
};

std::vector<VehicleRun> everyVehicleOnEveryLevel() {
    std::vector<VehicleRun> runs;
    for (int vehicle = 0; vehicle < 6; ++vehicle)
        for (int level = 0; level < 30; ++level) runs.push_back({vehicle, level});
    return runs;
}

std::string runName(const ::testing::TestParamInfo<VehicleRun>& info) {
    static const char* const kNames[] = {"Car", "Bus", "Truck", "Coupe", "Taxi", "Hatchback"};
    return std::string(kNames[info.param.vehicle]) + "Level" + std::to_string(info.param.level);
}

class TimeModeWin : public ::testing::TestWithParam<VehicleRun> {};

// Every vehicle, a bus or a truck in its long bay, beats every level's clock.
TEST_P(TimeModeWin, TheVehicleParksWithinTheLimitAndEarnsTheTimeLeft) {
    const int level = GetParam().level;
    scenetest::LevelSession s(kFrame);
    s.prefs().setInt(keys::LevelNumTM, level + 1);
    s.startLevel(sceneFor(level), game::TimeMode, level, GetParam().vehicle);
    const float limit = goal(s).minutes * 60 + goal(s).seconds;
    ASSERT_EQ(drive(s), "autopilot parked\n");

    ParkingDestination& g = goal(s);
    const float left = g.minutes * 60 + g.seconds;
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(left, limit);
    // The time level's own reward, and ten coins a second left; the clock runs on to the end of the frame in
    // which the goal was reached.
    const int reward = 1000 * (level + 1);
    EXPECT_NEAR(g.totalBonus, reward + left * 10, kFrame * 10 + 1);
    EXPECT_EQ(s.prefs().getInt(keys::Tcoins), g.totalBonus);
    EXPECT_EQ(s.run("text TotalValue\n"), "text TotalValue $ " + std::to_string(g.totalBonus) + "\n");
    EXPECT_EQ(s.prefs().getInt(keys::LevelNumTM), level + 2);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TimeModeWin, ::testing::ValuesIn(everyVehicleOnEveryLevel()), runName);

class EveryVehicleWin : public ::testing::TestWithParam<VehicleRun> {};

// Every vehicle of the scene parks wholly inside the bay of every level, a bus or a truck in the long bay
// it is given, without a knock on the way.
TEST_P(EveryVehicleWin, TheAutopilotParksWhollyInside) {
    const VehicleRun run = GetParam();
    scenetest::LevelSession s(kFrame);
    s.prefs().setInt(keys::LevelNum, run.level + 1);
    s.startLevel(sceneFor(run.level), game::NormalMode, run.level, run.vehicle);
    ASSERT_EQ(drive(s), "autopilot parked\n");
    EXPECT_EQ(s.run("get ParkingDestination.bayFit\n"), "get ParkingDestination.bayFit in\n");
    EXPECT_EQ(s.prefs().getInt(keys::Damage), 0) << "the route touched something that counts";
    EXPECT_EQ(s.prefs().getInt(keys::LevelNum), run.level + 2);
}

INSTANTIATE_TEST_SUITE_P(Table, EveryVehicleWin, ::testing::ValuesIn(everyVehicleOnEveryLevel()), runName);

}  // namespace
