#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "game/data/preference_keys.h"
#include "game/data/sound_controller.h"
#include "game/data/sound_setup.h"
#include "game/level/level_manager.h"
#include "game/menu/game_manager.h"
#include "game/scenes/menu_scene.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/ui.h"
#include "platform/services/recording_game_services.h"
#include "platform/store/preference_store.h"
#include "tests/testkit/engine_fixture.h"

namespace menutest {

namespace keys = game::keys;

/// The real menu scene over a fresh in-memory store, with a scripted game-services client, ads switched on
/// (again once the menu is made, so every ad request leaves a log line) and empty stand-ins for the level scenes 1
/// to 6.
class MenuTest : public testkit::EngineTest {
protected:
    MenuTest() {
        store::install(prefs.get());
        services::install(engine, &gameServices);
        engine.registerScene(game::kMenuScene, "Menu", [this] { game::buildMenuScene(engine); });
        for (int level = 1; level <= 6; ++level) engine.registerScene(level, "Level", [] {});
        engine.device().setReachability(engine::Reachability::ViaLocalArea);
        prefs->setInt(keys::isads, 1);
        engine::random::seed(11);
    }
    ~MenuTest() override {
        services::install(engine, nullptr);
        store::install(nullptr);
    }

    /// Loads the menu and runs its first frame.
    void openMenu() {
        engine.loadSceneNow(game::kMenuScene);
        // The menu's creation switches ads off for the run; switch them on as the server's answer would.
        prefs->setInt(keys::isads, 1);
        stepFrames(1);
        log.takeNew();
    }
    game::GameManager& menu() { return *engine.findObjectOfType<game::GameManager>(true); }

    engine::GameObject& object(std::string_view path) {
        engine::GameObject* found = engine.findIncludingInactive(path);
        if (!found) throw std::runtime_error("no object " + std::string(path));
        return *found;
    }
    bool shown(std::string_view path) { return object(path).activeInHierarchy(); }
    std::string text(std::string_view path) { return object(path).getComponent<engine::Text>()->text; }
    /// Clicks an active button as a player would.
    void click(std::string_view path) {
        engine::GameObject* found = engine.find(path);
        ASSERT_TRUE(found) << path << " is not showing";
        ASSERT_TRUE(engine::ui::click(*found)) << path;
    }
    /// The back key pressed and released, then one frame.
    void pressBack() {
        engine.input().pressKey(engine::Key::Escape);
        engine.input().releaseKey(engine::Key::Escape);
        stepFrames(1);
    }
    /// The interface sound playing now ("click", "back"), or empty.
    std::string sound() {
        game::SoundController* player = game::SoundController::Static(engine).get();
        if (!player || !player->isPlaying()) return "";
        return player->audioSources.front()->currentClip()->name;
    }
    /// Stops the interface sound, so the next check sees only what follows.
    void stopSound() {
        if (game::SoundController* player = game::SoundController::Static(engine).get())
            player->audioSources.front()->stop();
    }
    /// True when a new log line since the last call contains `text`; consumes the new lines.
    bool loggedSince(std::string_view part) {
        bool found = false;
        for (const std::string& line : log.takeNew()) found = found || line.find(part) != std::string::npos;
        return found;
    }

    std::unique_ptr<store::PreferenceStore> prefs = store::PreferenceStore::inMemory();
    services::RecordingGameServices gameServices;
};

/// Log lines of a show asked for while no ad is ready: the end of the interstitial chain's walk, and Unity's
/// rewarded placement.
inline constexpr std::string_view kInterstitial = "Interstitial ad not ready at the moment!";
inline constexpr std::string_view kRewardedVideo = "Rewarded video is not ready at the moment!";
inline constexpr std::string_view kChartboost = "chartboost";

}  // namespace menutest
