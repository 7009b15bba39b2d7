#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/automation_driver.h"
#include "tests/testkit/temp_dir.h"

namespace {

/// The game as `parking --headless` runs it, on its own data folder.
class MenuScriptTest : public ::testing::Test {
protected:
    MenuScriptTest() {
        options.headless = true;
        options.dataDir = dir.path().string();
        session = std::make_unique<app::GameSession>(options);
        driver = std::make_unique<app::AutomationDriver>(*session, out, 1.0f / 60.0f);
    }
    int run(const std::string& script) {
        std::istringstream in(script);
        return driver->run(in, err);
    }

    testkit::TempDir dir;
    app::AppOptions options;
    std::unique_ptr<app::GameSession> session;
    std::ostringstream out, err;
    std::unique_ptr<app::AutomationDriver> driver;
};

TEST_F(MenuScriptTest, QuittingFromTheExitPromptEndsTheRunCleanly) {
    EXPECT_EQ(run("scene 0\nframes 2\nclick ExitButton\nclick ExitYesButton\nframes 5\nfly away\n"), 0)
        << err.str();
    EXPECT_TRUE(err.str().empty());
    EXPECT_TRUE(driver->quitRequested());
}

}  // namespace
