// The engine's own cost per frame: per object at 1,000 and 100,000 objects, what inactive objects and
// objects without per-frame steps add, and what destroying one object adds to a frame. Prints the figures at
// the end; the aims are a cost per object at 100,000 within 1.5 times the cost at 1,000, nothing for inactive
// objects, and a destruction that does not grow with the number of objects.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <string>

#include "bench/best_run.h"
#include "platform/engine/engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFew = 1000;
constexpr int kMany = 100000;

/// The cheapest per-frame behaviour there is, so the figure is the engine's own cost.
class Spinner : public engine::Component {
public:
    void update() override { angle += 1.0f; }
    float angle = 0.0f;
};

/// A component with no per-frame step (most of a scene: colliders, texts, images).
class Marker : public engine::Component {};

engine::GameObject* spinnerObject(int i) {
    engine::GameObject* object = engine::GameObject::create("object" + std::to_string(i));
    object->addComponent<Spinner>();
    return object;
}

// A scene built by `fill`, stepped once so that every start step has run.
template <class Fill>
void buildScene(engine::Engine& world, Fill fill) {
    world.registerScene(0, "bench", fill);
    world.loadSceneNow(0);
    world.step(kFrame);
}

// One frame of a scene of 2,000 objects, half of them inactive, each active one with a trivial per-frame
// component.
void BM_FrameOf2000Objects(benchmark::State& state) {
    engine::Engine world;
    buildScene(world, [] {
        for (int i = 0; i < 2000; ++i)
            if (i % 2)
                spinnerObject(i)->setActive(false);
            else
                spinnerObject(i);
    });
    for (auto _ : state) world.step(kFrame);
}
BENCHMARK(BM_FrameOf2000Objects)->Unit(benchmark::kMicrosecond);

// One frame of `active` objects with an update each, beside `inactive` ones that have one too.
void frame(benchmark::State& state, int active, int inactive) {
    engine::Engine world;
    buildScene(world, [&] {
        for (int i = 0; i < active; ++i) spinnerObject(i);
        for (int i = 0; i < inactive; ++i) spinnerObject(active + i)->setActive(false);
    });
    for (auto _ : state) world.step(kFrame);
}
BENCHMARK_CAPTURE(frame, 1000, kFew, 0)->Apply(bench::measuredAsBestOfSeven);
BENCHMARK_CAPTURE(frame, 100000, kMany, 0)->Apply(bench::measuredAsBestOfSeven);
BENCHMARK_CAPTURE(frame, 1000_and_99000_inactive, kFew, kMany - kFew)->Apply(bench::measuredAsBestOfSeven);

// One frame of `count` objects without per-frame steps; with `churn`, the oldest is destroyed and a new one
// made in each frame, so that the difference is what one destruction (and one creation) costs.
void still(benchmark::State& state, int count, bool churn) {
    engine::Engine world;
    std::deque<engine::GameObject*> objects;
    auto make = [&](int i) {
        objects.push_back(engine::GameObject::create("still" + std::to_string(i)));
        objects.back()->addComponent<Marker>();
    };
    buildScene(world, [&] {
        for (int i = 0; i < count; ++i) make(i);
    });
    int made = count;
    for (auto _ : state) {
        if (churn) {
            world.destroy(objects.front());
            objects.pop_front();
            make(made++);
        }
        world.step(kFrame);
    }
}
BENCHMARK_CAPTURE(still, 1000, kFew, false)->Apply(bench::measuredAsBestOfSeven);
BENCHMARK_CAPTURE(still, 100000, kMany, false)->Apply(bench::measuredAsBestOfSeven);
BENCHMARK_CAPTURE(still, 1000_destroying_one, kFew, true)->Apply(bench::measuredAsBestOfSeven);
BENCHMARK_CAPTURE(still, 100000_destroying_one, kMany, true)->Apply(bench::measuredAsBestOfSeven);

void printSummary(const bench::BestRunReporter& r) {
    const char* needed[] = {"frame/1000",
                            "frame/100000",
                            "frame/1000_and_99000_inactive",
                            "still/1000",
                            "still/100000",
                            "still/1000_destroying_one",
                            "still/100000_destroying_one"};
    for (const char* name : needed)
        if (!r.has(name)) return;
    const double few = r.best("frame/1000") * 1e3 / kFew, many = r.best("frame/100000") * 1e3 / kMany;
    std::printf("best of 7, per object with an update: %.2f ns at %d, %.2f ns at %d, ratio %.2f\n", few, kFew,
                many, kMany, many / few);
    std::printf("per inactive object: %.3f ns; per object without per-frame steps: %.3f ns\n",
                (r.best("frame/1000_and_99000_inactive") - r.best("frame/1000")) * 1e3 / (kMany - kFew),
                (r.best("still/100000") - r.best("still/1000")) * 1e3 / (kMany - kFew));
    std::printf("destroying one object (and making one): %.2f us at %d objects, %.2f us at %d\n",
                r.best("still/1000_destroying_one") - r.best("still/1000"), kFew,
                r.best("still/100000_destroying_one") - r.best("still/100000"), kMany);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    return 0;
}
