/*
 * Plays levels to their end and compares what the result panels show with what was stored. Each
 * test sends one script and checks its whole printed output, so the order of the query lines in
 * the script must match the order of the expected text. The clock is set by script where a test
 * needs a certain result, which avoids driving for minutes.
 */
#include <gtest/gtest.h>

#include <regex>

#include "game/data/preference_keys.h"
#include "tests/scenes/level_session.h"

namespace {

namespace keys = game::keys;

const char* kStarRows = "active Stars3\nactive Stars2\nactive Stars1\nactive StarsEmpty\nactive StarsShine\n";

// What `kStarRows` prints when `stars` are shown: the earned row over the empty one, the shine unless none.
std::string starRowsShowing(int stars) {
    // For 2 stars the rows read Stars3 no, Stars2 yes, Stars1 no, then StarsEmpty yes and
    // StarsShine yes; for 0 only StarsEmpty is yes.
    std::string out;
    for (int row = 3; row >= 1; --row)
        out += "active Stars" + std::to_string(row) + (row == stars ? " yes\n" : " no\n");
    return out + "active StarsEmpty yes\nactive StarsShine " + (stars > 0 ? "yes\n" : "no\n");
}

TEST(ResultPanel, NormalModeShowsTheStarsItStoredAndPaysTheListsCoinsToo) {
    struct Case {
        const char* name;
        int startMinutes;  // where the clock stands when the car sets off
        int stars;
    } cases[] = {{"fast", 0, 3}, {"slow", 2, 0}};
    // The normal clock counts up, so a start at 2 minutes is past the last star limit as soon as
    // it moves, while a start at 0 leaves time for three.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenetest::LevelSession s;
        s.startLevel(1, 1, 0, 0);
        // A balance other than zero tells adding from overwriting: 200 + 1000 must give 1200.
        s.prefs().setInt(keys::Coins, 200);
        std::string out = s.run(
            "call LevelManager.startEngineButton\ncall LevelManager.SeatBeltButton\n"
            "set ParkingDestination.minutes " +
            std::to_string(c.startMinutes) + "\nautopilot\n" + kStarRows + "text CoinsValue\n");
        EXPECT_EQ(s.prefs().getInt(keys::Level(0)), c.stars);
        EXPECT_EQ(out, "autopilot parked\n" + starRowsShowing(c.stars) + "text CoinsValue + 1000\n");
        EXPECT_EQ(s.prefs().getInt(keys::Coins), 1200) << "the vehicle list's balance grows by playing";
    }
}

TEST(ResultPanel, TimeModeReadsMinutesAndSecondsAndMoneyWithItsSignAndShowsNoStars) {
    scenetest::LevelSession s;
    // Mode 2 also makes startLevel store the level under its own key, LevelIDTIME.
    s.startLevel(1, 2, 0, 0);
    std::string out = s.run(
        "call LevelManager.startEngineButton\ncall LevelManager.SeatBeltButton\nautopilot\nactive StarRows\n"
        "text DistanceValue\ntext DamageValue\n");
    // The time left varies with the drive, so only its form is fixed: seconds have two digits and
    // stay below 60. The dollar sign is escaped because it is an anchor in a regex.
    EXPECT_TRUE(std::regex_match(out, std::regex("autopilot parked\nactive StarRows no\n"
                                                 "text DistanceValue [0-9]+:[0-5][0-9]\n"
                                                 "text DamageValue \\$ [0-9]+\n")))
        << out;
}

TEST(ResultPanel, TheTimeUpPanelSaysSo) {
    scenetest::LevelSession s;
    s.startLevel(1, 2, 0, 0);
    // The time clock counts down, so 0:00.5 runs out within the one second played; the car is
    // never driven.
    std::string out = s.run(
        "call LevelManager.startEngineButton\nset ParkingDestination.minutes 0\nset "
        "ParkingDestination.seconds "
        "0.5\nseconds 1\nactive LevelFailedPanel\ntext FailureReasonText\n");
    EXPECT_EQ(out, "active LevelFailedPanel yes\ntext FailureReasonText Time is up!\n");
}

}  // namespace
