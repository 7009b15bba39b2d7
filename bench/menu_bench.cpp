#include <benchmark/benchmark.h>

#include "game/scenes/menu_scene.h"
#include "game/scenes/scene_registry.h"
#include "platform/engine/engine.h"
#include "platform/store/preference_store.h"

namespace {

// Scene 0 from nothing to the end of its first frame: building every page and overlay, the creation and start
// steps, the first-run block (a fresh store each time) and one frame.
void BM_BuildMenuScene(benchmark::State& state) {
    engine::Engine world;
    game::registerGameScenes(world);
    world.registerScene(99, "empty", [] {});
    for (auto _ : state) {
        state.PauseTiming();
        world.loadSceneNow(99);
        auto prefs = store::PreferenceStore::inMemory();
        store::install(prefs.get());
        state.ResumeTiming();
        world.loadSceneNow(game::kMenuScene);
        world.step(1.0f / 60.0f);
        state.PauseTiming();
        store::install(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMenuScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
