#include <benchmark/benchmark.h>

#include <string>

#include "platform/store/preference_store.h"
#include "tests/testkit/temp_dir.h"

namespace {

// A store on a real file, filled like a played game so lookups go through a realistic table.
struct FileStore {
    FileStore() : store(store::PreferenceStore::open(dir.path())) {
        for (int i = 0; i < 30; ++i) {
            store->setInt("Level" + std::to_string(i), i % 4);
            store->setFloat("CarMinutes" + std::to_string(i), 1.0f);
        }
        store->setInt("Tcoins", 200);
    }
    testkit::TempDir dir;
    std::unique_ptr<store::PreferenceStore> store;
};

void readExistingKey(benchmark::State& state) {
    FileStore file;
    for (auto _ : state) benchmark::DoNotOptimize(file.store->getInt("Tcoins"));
}
BENCHMARK(readExistingKey);

void committedWrite(benchmark::State& state) {
    FileStore file;
    int32_t coins = 0;
    for (auto _ : state) file.store->setInt("Tcoins", ++coins);
}
// Every commit is synced to the disk (synchronous=FULL); the target is a median under 300 us.
BENCHMARK(committedWrite)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
