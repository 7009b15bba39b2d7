#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/preference_keys.h"
#include "game/level/energy_bar_sr.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/parking_destination.h"
#include "platform/engine/audio.h"
#include "platform/engine/collider.h"
#include "platform/services/game_services.h"
#include "platform/services/recording_game_services.h"
#include "platform/store/preference_store.h"
#include "platform/vehicle/vehicle_controller.h"
#include "tests/testkit/engine_fixture.h"

namespace level_test {

using engine::GameObject;
using game::LevelManager;
using game::ParkingDestination;
using vehicle::VehicleController;

/// The objects of the smallest level scene the controller accepts: thirty levels of empty objects, six
/// stand-in vehicles (a VehicleController and a collider, no wheels), the panels, texts and the parking goal.
struct LevelScene {
    LevelManager* manager = nullptr;
    ParkingDestination* goal = nullptr;
    game::EnergyBarSR* energyBar = nullptr;
    std::vector<GameObject*> cars;
    std::vector<GameObject*> spawns;
    GameObject* track1 = nullptr;
    GameObject* track2 = nullptr;
    GameObject* obstacles = nullptr;
    GameObject* finished = nullptr;
    engine::AudioSource* music = nullptr;

    GameObject* car(int index) const { return cars.at(static_cast<size_t>(index)); }
    VehicleController& controller(int index) const { return *car(index)->getComponent<VehicleController>(); }
    /// The collider a vehicle enters triggers with.
    engine::Collider& collider(int index) const { return *car(index)->getComponent<engine::Collider>(); }
};

/// A fresh engine, store and recording game services per test; scenes 1 to 6 build a LevelScene.
class LevelTest : public testkit::EngineTest {
protected:
    LevelTest();
    ~LevelTest() override;

    /// Loads a level scene now and runs its first frame (every start step).
    LevelScene& load(int buildIndex = 1);
    /// The scene built last.
    LevelScene& scene() { return *scene_; }
    /// Starts the engine the way the button does.
    void startEngine() { scene().manager->startEngineButton(); }
    /// The vehicle stands still in the middle of the bay until the goal has seen it settle. The clock is held
    /// meanwhile (as before the engine start), so the result reads the time the test set.
    void park(int vehicleIndex = 0);

    store::PreferenceStore& prefs() { return *prefs_; }
    void setInt(std::string_view key, int value) { prefs_->setInt(key, value); }
    int getInt(std::string_view key) const { return prefs_->getInt(key); }
    /// Sets "Mode" and the level key of that mode.
    void choose(int mode, int level, int vehicleIndex = 0);

    /// Adds a test's own objects to every level scene built from now on.
    std::function<void()> addToScene;
    /// Minutes and seconds of the goal's time-mode limit.
    engine::Vec2 timeLimit{2, 0};
    std::unique_ptr<store::PreferenceStore> prefs_ = store::PreferenceStore::inMemory();
    services::RecordingGameServices services_;

private:
    void build();
    void buildGoal();
    std::unique_ptr<LevelScene> scene_;
};

}  // namespace level_test
