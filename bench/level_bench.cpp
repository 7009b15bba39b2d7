#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "game/data/preference_keys.h"
#include "game/level/level_manager.h"
#include "game/level/parking_destination.h"
#include "game/level/vehicle_hooks.h"
#include "game/scenes/level_data.h"
#include "game/scenes/level_scene.h"
#include "platform/engine/collider.h"
#include "platform/store/preference_store.h"
#include "platform/vehicle/autopilot.h"
#include "tests/testkit/temp_dir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEmptyScene = 99;
// The longest drive, on the level with the most in its way of the first track.
constexpr int kLongestLevel = 24;

/// An engine with the level scenes and an in-memory store holding the menu's hand-over.
struct LevelWorld {
    explicit LevelWorld(int level) {
        store::install(prefs.get());
        game::installVehicleHooks(engine);
        prefs->setInt(game::keys::Mode, game::NormalMode);
        prefs->setInt(game::keys::LevelID, level);
        game::registerLevelScenes(engine);
        engine.registerScene(kEmptyScene, "empty", [] {});
    }
    ~LevelWorld() { store::install(nullptr); }

    /// Leaves the level scene, so that the next build starts from nothing.
    void clear() {
        engine.loadSceneNow(kEmptyScene);
        engine.step(kFrame);
    }
    void buildAndStep(int scene) {
        engine.loadSceneNow(scene);
        engine.step(kFrame);
    }

    std::unique_ptr<store::PreferenceStore> prefs = store::PreferenceStore::inMemory();
    engine::Engine engine;
};

// A level scene from its creation through its first frame, its level data already read.
void BM_BuildLevelScene(benchmark::State& state) {
    LevelWorld world(static_cast<int>(state.range(0)));
    world.buildAndStep(1);
    for (auto _ : state) {
        state.PauseTiming();
        world.clear();
        state.ResumeTiming();
        world.buildAndStep(static_cast<int>(state.range(1)));
    }
    state.counters["components"] = static_cast<double>(world.engine.componentCount());
}
BENCHMARK(BM_BuildLevelScene)
    ->Args({0, 1})
    ->Args({kLongestLevel, 5})
    ->Args({29, 6})
    ->Unit(benchmark::kMillisecond);

// The same, reading and checking the three level files each time (the first build of a run).
void BM_BuildLevelSceneReadingItsFiles(benchmark::State& state) {
    LevelWorld world(kLongestLevel);
    // Two spellings of one folder: each build sees a folder it has not read yet.
    const std::string spellings[] = {PARKING_ASSET_DIR, std::string(PARKING_ASSET_DIR) + "/."};
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.clear();
        setenv("PARKING_ASSETS", spellings[turn++ % 2].c_str(), 1);
        state.ResumeTiming();
        world.buildAndStep(5);
    }
    unsetenv("PARKING_ASSETS");
}
BENCHMARK(BM_BuildLevelSceneReadingItsFiles)->Unit(benchmark::kMillisecond);

/// A copy of the shipped level files whose level `level` holds `count` cones, all on one spot (the costliest
/// way for the physics: every one touches every other) or in a grid, for as long as it lives.
class ConeLevelFiles {
public:
    ConeLevelFiles(int level, int count, bool stacked) {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(PARKING_ASSET_DIR) / "levels";
        fs::create_directories(dir_ / "levels");
        for (const char* name : {"tracks.json", "scenery.json"})
            fs::copy_file(shipped / name, dir_ / "levels" / name);
        nlohmann::json levels = nlohmann::json::parse(std::ifstream(shipped / "levels.json"));
        nlohmann::json& props = levels["levels"][static_cast<size_t>(level)]["props"] =
            nlohmann::json::array();
        for (int i = 0; i < count; ++i) {
            const float x = stacked ? 0.0f : -60.0f + 2.0f * static_cast<float>(i % 60);
            const float z = stacked ? 0.0f : -60.0f + 2.0f * static_cast<float>(i / 60);
            props.push_back({{"kind", "cone"}, {"at", {x, z}}});
        }
        std::ofstream(dir_ / "levels" / "levels.json") << levels.dump();
        setenv("PARKING_ASSETS", dir_.path().c_str(), 1);
    }
    ~ConeLevelFiles() { unsetenv("PARKING_ASSETS"); }

private:
    testkit::TempDir dir_;
};

// A level scene whose level holds many props (range 0: how many; range 1: 1 when stacked on one spot).
// Building grows with the props in a line; the physics' first look at stacked ones grows with the pairs among
// them, which the most a level may hold (500) bounds.
void BM_BuildLevelSceneWithProps(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ConeLevelFiles files(kLongestLevel, count, state.range(1) == 1);
    LevelWorld world(kLongestLevel);
    world.buildAndStep(5);
    for (auto _ : state) {
        state.PauseTiming();
        world.clear();
        state.ResumeTiming();
        world.buildAndStep(5);
    }
    state.counters["props"] = count;
}
BENCHMARK(BM_BuildLevelSceneWithProps)
    ->Args({125, 0})
    ->Args({250, 0})
    ->Args({500, 0})
    ->Args({125, 1})
    ->Args({250, 1})
    ->Args({500, 1})
    ->Unit(benchmark::kMillisecond);

/// The autopilot on the level's route, started again whenever it has parked.
class Driver {
public:
    explicit Driver(LevelWorld& world) : world_(world) { restart(); }

    void frame() {
        pilot_->step();
        world_.engine.step(kFrame);
    }
    bool finished() const {
        game::LevelManager& m = *game::LevelManager::StaticInstance(world_.engine);
        return pilot_->parked() || pilot_->failed() || m.levcomptObj->activeInHierarchy();
    }
    void restart() {
        pilot_.reset();
        world_.buildAndStep(1);
        game::LevelManager& m = *game::LevelManager::StaticInstance(world_.engine);
        m.startEngineButton();
        engine::GameObject& goal = *m.EndPos[kLongestLevel];
        vehicle::TargetBox box{goal.transform().position(),
                               goal.getComponent<engine::BoxCollider>()->size * 0.5f,
                               goal.transform().eulerAngles().y};
        pilot_ = std::make_unique<vehicle::Autopilot>(
            *m.PlayerSrObj, game::levels::levelSet(world_.engine).levels[kLongestLevel].autopilot.route, box);
        // Under way, past the intro's start.
        for (int i = 0; i < 120; ++i) frame();
    }

private:
    LevelWorld& world_;
    std::unique_ptr<vehicle::Autopilot> pilot_;
};

// One frame while driving: the vehicle on its way, the clock, the screens, physics and every component.
void BM_DrivingFrame(benchmark::State& state) {
    LevelWorld world(kLongestLevel);
    Driver driver(world);
    for (auto _ : state) {
        driver.frame();
        if (driver.finished()) {
            state.PauseTiming();
            driver.restart();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DrivingFrame)->Unit(benchmark::kMicrosecond);

// The goal's step each frame with the vehicle half in its bay: the clock, and the parking check that counts
// the footprint's corners in the bay, steps the settling time and colours the lines. The check's share of a
// frame is at most this.
void BM_GoalStepWhileParking(benchmark::State& state) {
    LevelWorld world(kLongestLevel);
    world.buildAndStep(1);
    game::LevelManager& m = *game::LevelManager::StaticInstance(world.engine);
    m.startEngineButton();
    engine::GameObject& goalObject = *m.EndPos[kLongestLevel];
    auto* goal = goalObject.getComponent<game::ParkingDestination>();
    vehicle::VehicleController& car = *m.PlayerSrObj;
    car.transform().setPosition(goalObject.transform().position() -
                                goalObject.transform().forward() * (car.tuning.bodySize.z / 2));
    car.transform().setRotation(goalObject.transform().rotation());
    world.engine.step(kFrame);
    for (auto _ : state) goal->update();
    if (goal->bayFit() != game::rules::BayFit::PartlyIn)
        state.SkipWithError("the vehicle is not half in the bay");
}
BENCHMARK(BM_GoalStepWhileParking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
