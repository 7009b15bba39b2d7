/*
 * Seeds the preference store with values at or near the int limit, plays a level and its exit, and
 * checks that the results stop at the limit. Two further tests push an extreme level index and an
 * extreme distance through the on-screen texts. Values are stored before the level starts and read
 * back only after the move to the next level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "game/data/preference_keys.h"
#include "tests/scenes/level_session.h"

namespace {

namespace keys = game::keys;
constexpr int kMax = std::numeric_limits<int>::max();

// Stored values a damaged or edited store (or a script) can carry, played through a whole level: the
// statistics and coins saturate at the int limits instead of wrapping round.
struct HostileCase {
    const char* name;
    std::function<void(store::PreferenceStore&)> store;
    bool seatBelt;
    const char* key;
    int expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

// The coins start 1420 below the limit and the eighth level's reward alone is 8000, so a plain sum
// would overflow. The distance starts 5 below it, which a drive to the goal exceeds.
const HostileCase kHostileCases[] = {
    {"CoinsNearTheLimitPlusAReward", [](store::PreferenceStore& s) { s.setInt(keys::Tcoins, kMax - 1420); },
     true, "Tcoins", kMax},
    {"DamageAtTheLimitPlusTheSeatBelt", [](store::PreferenceStore& s) { s.setInt(keys::Damage, kMax); },
     false, "Damage", kMax},
    {"TravelledDistanceNearTheLimit",
     [](store::PreferenceStore& s) { s.setInt(keys::TravelledDistance, kMax - 5); }, true,
     "TravelledDistance", kMax},
};

class HostileValuesTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileValuesTest, SaturateThroughALevelAndItsExit) {
    const HostileCase& c = GetParam();
    scenetest::LevelSession s;
    c.store(s.prefs());
    s.startLevel(1, 1, 7, 0);
    EXPECT_EQ(s.run(std::string("call LevelManager.startEngineButton\n") +
                    (c.seatBelt ? "call LevelManager.SeatBeltButton\n" : "") + "autopilot\n"),
              "autopilot parked\n");
    s.run("call LevelManager.NextLev\nframes 3\n");
    EXPECT_EQ(s.prefs().getInt(c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, HostileValuesTest, testing::ValuesIn(kHostileCases),
                         [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

// The stage is the index plus one, which does not fit an int here, so both texts must stay at
// 2147483647.
TEST(HostileValuesTest, ALevelIndexAtTheLimitShowsItsStageAndRewardWithoutOverflow) {
    scenetest::LevelSession s;
    s.startLevel(1, 1, kMax, 0);
    EXPECT_EQ(s.run("text StageText\ncall ParkingDestination.showBonus\ntext RewardValue\n"),
              "text StageText STAGE - 2147483647\ntext RewardValue $ 2147483647\n");
}

// Converting a float of -1e30 straight to int is undefined in C++, so the value has to be clamped
// first; the text then shows the lowest int.
TEST(HostileValuesTest, ADistanceBeyondTheIntRangeIsShownAtTheLimit) {
    scenetest::LevelSession s;
    s.startLevel(1, 1, 0, 0);
    EXPECT_EQ(s.run("set VehicleController.distanceTravelled -1e30\nframes 1\ntext DistanceText\n"),
              "text DistanceText -2147483648 M\n");
}

}  // namespace
