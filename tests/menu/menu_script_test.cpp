/*
 * Checks how a script run ends and how it reads and writes sprite fields by name. Both tests hold
 * the session result themselves, since they need the exit code and the error text as well as the
 * printed output.
 */
#include <gtest/gtest.h>

#include "tests/testkit/script_session.h"

namespace {

// The script line after the quit must leave no trace: the run still ends with code 0 and an empty
// error text.
TEST(MenuScriptTest, QuittingFromTheExitPromptEndsTheRunCleanly) {
    testkit::ScriptSession game;
    auto result =
        game.runScript("scene 0\nframes 2\nclick ExitButton\nclick ExitYesButton\nframes 5\nfly away\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.err.empty());
    EXPECT_TRUE(game.driver().quitRequested());
}

TEST(MenuScriptTest, SpriteFieldsOfTheMenuAndALevelReadAndWriteByTheirNames) {
    testkit::ScriptSession game;
    auto result = game.runScript(
        "scene 0\nframes 2\n"
        "get GameManager.profileSP\nget LevelSelect.SelLevImg\nget LevelSelect.unSeleImg\n"
        "set GameManager.profileSP star\nget GameManager.profileSP\n"
        "scene 1\nframes 2\n"
        "get LevelManager.startEnBtnSprite\nget ReverseGearSR.gearSP\nget ReverseGearSR.gearSP[1]\n"
        "set LevelManager.startEnBtnSprite engine_start\nget LevelManager.startEnBtnSprite\n"
        "set LevelManager.startEnBtnSprite EngineStart\n");
    EXPECT_EQ(result.out,
              "get GameManager.profileSP avatar\n"
              "get LevelSelect.SelLevImg panel\n"
              "get LevelSelect.unSeleImg button\n"
              "get GameManager.profileSP star\n"
              "get LevelManager.startEnBtnSprite engine_running\n"
              "get ReverseGearSR.gearSP gear_drive,gear_reverse\n"
              "get ReverseGearSR.gearSP[1] gear_reverse\n"
              "get LevelManager.startEnBtnSprite engine_start\n");
    // EngineStart is refused where engine_start was accepted just before. The refusal sets the
    // exit code to 2, yet the lines printed earlier stay in the output.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(
        result.err.find("bad value 'EngineStart' for LevelManager.startEnBtnSprite: expected a sprite name"),
        std::string::npos)
        << result.err;
}

}  // namespace
