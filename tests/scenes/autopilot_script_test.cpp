/*
 * Drives levels with the autopilot command and compares the script's whole output with the
 * expected text. The first test follows one run from stored preferences through parking, payout
 * and the step to the next level; the second collects the answers given when parking is
 * impossible. Preferences must be set before the scene is opened, and the engine must be started
 * before the autopilot.
 */
#include <gtest/gtest.h>

#include "game/data/preference_keys.h"
#include "game/level/parking_destination.h"
#include "tests/scenes/level_session.h"

namespace {

namespace keys = game::keys;

// LevelID counts from zero, so 7 is the eighth level, and LevelNum 8 makes it the newest unlocked
// one; finishing it must raise LevelNum to 9.
TEST(AutopilotScript, ParksLevelEightAndMovesOnToTheNext) {
    scenetest::LevelSession s;
    s.prefs().setInt(keys::Tcoins, 1200);
    std::string out = s.run(
        "pref set int Mode 1\n"
        "pref set int LevelID 7\n"
        "pref set int LevelNum 8\n"
        "pref set int CarID 0\n"
        "scene 1\n"
        "call LevelManager.startEngineButton\n"
        "call LevelManager.SeatBeltButton\n"
        "autopilot\n"
        "get LevelManager.levcomptObj\n"
        "text DistanceValue\n"
        "text DamageValue\n"
        "text RewardValue\n"
        "text TotalValue\n");
    // The distance comes out of the driven run, so it is read back and placed in the expected
    // text. The lower bound of 50 keeps a zero or hardly begun count from passing.
    const int distance = s.prefs().getInt(keys::Distance);
    EXPECT_GT(distance, 50);
    EXPECT_EQ(out,
              "autopilot parked\n"
              "get LevelManager.levcomptObj active\n"
              "text DistanceValue " +
                  std::to_string(distance) +
                  " M\n"
                  "text DamageValue $ 0\n"
                  "text RewardValue $ 8000\n"
                  "text TotalValue $ 8070\n");
    const auto* goal = s.engine().findObjectOfType<game::ParkingDestination>();
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->bonusCash, 8070) << "a quick three-star run of level 8 pays 10 + 10 + 50 on top";
    // The reward of 8000 and the extras of 70 make 8070, so the balance goes from 1200 to 9270; a
    // second payment would show here.
    EXPECT_EQ(s.prefs().getInt(keys::Tcoins), 1200 + goal->bonusCash) << "paid once, as the total line says";
    EXPECT_EQ(s.prefs().getInt(keys::LevelNum), 9);

    EXPECT_EQ(s.run("call LevelManager.NextLev\nframes 3\nscene?\npref get int LevelID\n"),
              "scene 1\npref LevelID 8\n");
    // The stage label shows the index plus one: LevelID 8 reads as 09.
    EXPECT_EQ(s.run("get LevelManager.levcomptObj\ntext StageText\n"),
              "get LevelManager.levcomptObj inactive\ntext StageText STAGE - 09\n");
}

TEST(AutopilotScript, SaysWhyItCannotPark) {
    // Two rows look alike but differ: "autopilot 1" runs into the limit given to the command,
    // while the last row leaves one second on the level's own clock and the level itself fails.
    struct Case {
        const char* what;
        std::string script, answer;
    } cases[] = {
        {"outside a level", "scene 0\nautopilot\n", "autopilot failed not in a level scene\n"},
        {"before the engine start", "pref set int Mode 1\nscene 2\nautopilot\n",
         "autopilot failed the engine is not started\n"},
        {"in free mode", "pref set int Mode 3\nscene 3\ncall LevelManager.startEngineButton\nautopilot\n",
         "autopilot failed free mode has no goal\n"},
        {"too little time",
         "pref set int Mode 1\nscene 1\ncall LevelManager.startEngineButton\nautopilot 1\n",
         "autopilot failed out of time\n"},
        {"while paused",
         "pref set int Mode 1\nscene 1\nframes 1\ncall LevelManager.startEngineButton\n"
         "call LevelManager.PauseMenu1\nautopilot 2\n",
         "autopilot failed the clock stands still\n"},
        {"when the time runs out",
         "pref set int Mode 2\npref set int LevelIDTIME 0\nscene 1\n"
         "call LevelManager.startEngineButton\nset ParkingDestination.minutes 0\n"
         "set ParkingDestination.seconds 1\nautopilot\n",
         "autopilot failed the level failed\n"},
    };
    for (const Case& c : cases) {
        scenetest::LevelSession s;
        EXPECT_EQ(s.run(c.script), c.answer) << c.what;
    }
}

}  // namespace
