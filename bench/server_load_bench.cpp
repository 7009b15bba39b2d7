#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "server/server_data.h"
#include "tests/testkit/server_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kServerCores = 2;
constexpr int kRequestsPerClient = 10000;
constexpr auto kTimeLimit = std::chrono::seconds(30);

void pinTo(int firstCore, int count) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c = firstCore; c < firstCore + count; ++c) CPU_SET(c, &set);
    sched_setaffinity(0, sizeof set, &set);
}

// The game-data service answering "appdata" with 100 game entries to keep-alive clients over loopback. The
// server runs on two cores (the affinity it inherits), the load client on others; each client sends its
// requests one after the other, so the figure includes every round trip; with more clients than server
// cores the wait for a core shows in the tail. Bounded in count and time.
void BM_AppdataWith100Entries(benchmark::State& state) {
    unsigned cores = std::thread::hardware_concurrency();
    if (cores < kServerCores + 2) {
        state.SkipWithError("needs at least four cores");
        return;
    }
    testkit::TempDir dir;
    {
        server::ServerData data((dir / "load.db").string());
        for (int i = 1; i < 100; ++i)
            data.addGame({0, "\"game-" + std::to_string(i) + "\"", "\"Game number " + std::to_string(i) + "\"",
                          i % 3 ? "true" : "false", "true"});
    }
    pinTo(0, kServerCores);
    testkit::ServerProcess server({}, dir / "load.db");
    pinTo(kServerCores, static_cast<int>(cores) - kServerCores);

    const int kClients = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(static_cast<size_t>(kClients));
        std::atomic<long> failures = 0;
        auto deadline = Clock::now() + kTimeLimit;
        auto started = Clock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c)
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", server.port());
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                latencies[static_cast<size_t>(c)].reserve(kRequestsPerClient);
                for (int i = 0; i < kRequestsPerClient && Clock::now() < deadline; ++i) {
                    auto sent = Clock::now();
                    auto result = client.Get("/game/appdata");
                    if (!result || result->status != 200 || result->body.size() < 5000) ++failures;
                    latencies[static_cast<size_t>(c)].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                }
            });
        for (auto& t : clients) t.join();
        double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        std::vector<double> all;
        for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
        std::sort(all.begin(), all.end());
        state.counters["requests"] = static_cast<double>(all.size());
        state.counters["failures"] = static_cast<double>(failures);
        state.counters["req_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = all[all.size() / 2];
        state.counters["p99_ms"] = all[all.size() * 99 / 100];
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_AppdataWith100Entries)->ArgName("clients")->Arg(2)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
