#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/data/preference_keys.h"
#include "game/level/level_manager.h"
#include "tests/testkit/script_session.h"

namespace scenetest {

/// A headless game on a fresh store with the automation driver: scripts play the level scenes in-process.
class LevelSession {
public:
    explicit LevelSession(float frameTime = 1.0f / 60.0f) : game_(frameTime) {}

    /// Runs script lines and returns what they printed; a failing line fails the test.
    std::string run(const std::string& script) {
        auto result = game_.runScript(script);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }

    /// Stores the hand-over of the menu and loads a level scene.
    void startLevel(int scene, int mode, int level, int car) {
        const char* key = mode == 2 ? "LevelIDTIME" : "LevelID";
        run("pref set int Mode " + std::to_string(mode) + "\npref set int " + key + " " +
            std::to_string(level) + "\npref set int CarID " + std::to_string(car) + "\nscene " +
            std::to_string(scene) + "\n");
    }

    engine::Engine& engine() { return game_.engine(); }
    store::PreferenceStore& prefs() { return game_.session().store(); }
    engine::CaptureSink& log() { return game_.session().capture(); }
    game::LevelManager& manager() { return *game::LevelManager::StaticInstance(engine()); }

private:
    testkit::ScriptSession game_;
};

}  // namespace scenetest
