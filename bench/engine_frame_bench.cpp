#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"

namespace {

/// The cheapest per-frame behaviour there is, so the figure is the engine's own cost.
class Spinner : public engine::Component {
public:
    void update() override { angle += 1.0f; }
    float angle = 0.0f;
};

// One frame of a scene of 2,000 objects, half of them inactive, each active one with a trivial per-frame
// component.
void BM_FrameOf2000Objects(benchmark::State& state) {
    engine::Engine world;
    world.registerScene(0, "bench", [] {
        for (int i = 0; i < 2000; ++i) {
            engine::GameObject* object = engine::GameObject::create("object" + std::to_string(i));
            object->addComponent<Spinner>();
            if (i % 2) object->setActive(false);
        }
    });
    world.loadSceneNow(0);
    world.step(1.0f / 60.0f);
    for (auto _ : state) world.step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOf2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
