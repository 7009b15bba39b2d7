#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/driver/automation_driver.h"
#include "app/driver/game_session.h"
#include "game/data/preference_keys.h"
#include "game/level/level_manager.h"
#include "tests/testkit/temp_dir.h"

namespace scenetest {

/// A headless game on a fresh store with the automation driver: scripts play the level scenes in-process.
class LevelSession {
public:
    explicit LevelSession(float frameTime = 1.0f / 60.0f) {
        options_.headless = true;
        options_.dataDir = dir_.path().string();
        session_ = std::make_unique<app::GameSession>(options_);
        driver_ = std::make_unique<app::AutomationDriver>(*session_, out_, frameTime);
    }

    /// Runs script lines and returns what they printed; a failing line fails the test.
    std::string run(const std::string& script) {
        out_.str("");
        std::istringstream in(script);
        std::ostringstream err;
        EXPECT_EQ(driver_->run(in, err), 0) << err.str();
        return out_.str();
    }

    /// Stores the hand-over of the menu and loads a level scene.
    void startLevel(int scene, int mode, int level, int car) {
        const char* key = mode == 2 ? "LevelIDTIME" : "LevelID";
        run("pref set int Mode " + std::to_string(mode) + "\npref set int " + key + " " +
            std::to_string(level) + "\npref set int CarID " + std::to_string(car) + "\nscene " +
            std::to_string(scene) + "\n");
    }

    engine::Engine& engine() { return session_->engine(); }
    store::PreferenceStore& prefs() { return session_->store(); }
    engine::CaptureSink& log() { return session_->capture(); }
    game::LevelManager& manager() { return *game::LevelManager::StaticInstance; }

private:
    testkit::TempDir dir_;
    app::AppOptions options_;
    std::unique_ptr<app::GameSession> session_;
    std::ostringstream out_;
    std::unique_ptr<app::AutomationDriver> driver_;
};

}  // namespace scenetest
