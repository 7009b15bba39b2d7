#include <gtest/gtest.h>

#include "tests/testkit/script_session.h"

namespace {

TEST(MenuScriptTest, QuittingFromTheExitPromptEndsTheRunCleanly) {
    testkit::ScriptSession game;
    auto result =
        game.runScript("scene 0\nframes 2\nclick ExitButton\nclick ExitYesButton\nframes 5\nfly away\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.err.empty());
    EXPECT_TRUE(game.driver().quitRequested());
}

}  // namespace
