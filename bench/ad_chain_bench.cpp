#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "game/ads/ad_objects.h"
#include "game/ads/interstitial_chain.h"
#include "game/ads/rewarded_chain.h"
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/scenes/ad_unit_ids.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/admob.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/store/preference_store.h"
#include "platform/web/web_client.h"
#include "tests/testkit/raw_peer.h"
#include "tests/testkit/server_process.h"

namespace {

/// The game's ad objects in one scene, online with ads on, their ad service at `address`.
struct AdScene {
    explicit AdScene(const std::string& address, bool answered = true) {
        store::install(prefs.get());
        world.device().setReachability(engine::Reachability::ViaLocalArea);
        game::context(world).online = game::OnlineSettings::forServer(address);
        world.registerScene(0, "bench", [this] {
            engine::GameObject* ids = engine::GameObject::create("ServerDataManager");
            game::configureAdUnits(*ids->addComponent<game::ServerDataManager>());
            game::ensureAdObjects(world);
            game::addRewardedWrappers();
        });
        world.loadSceneNow(0);
        prefs->setInt(game::keys::isads, 1);
        world.step(1.0f / 60.0f);
        if (answered) settle();
    }
    ~AdScene() { store::install(nullptr); }
    /// Frames until the loads have been answered.
    void settle() {
        for (int i = 0; i < 600 && ads::adService(world).inFlight() > 0; ++i) {
            world.service<web::WebClient>().waitForActivity(2);
            world.step(1.0f / 60.0f);
        }
    }

    std::unique_ptr<store::PreferenceStore> prefs = store::PreferenceStore::inMemory();
    engine::Engine world;
};

/// A server whose networks fill nothing, so every wrapper of a chain is empty.
struct EmptyNetworks {
    EmptyNetworks() {
        for (const char* network : {"admob", "audience", "unity"})
            server.command({"ads", "set", network, "*", "--fill", "0"});
        for (const char* placement : {"video", "rewardedVideo"})
            server.command({"ads", "set", "unity", placement, "--fill", "0"});
    }
    testkit::ServerProcess server;
};

// One show request that walks the whole chain with nothing ready: every wrapper passes it on and asks for a
// fresh ad on the way back. Only the request on the main thread is timed; the frames between let the
// requests it started be answered.
template <void (*Show)(engine::Engine&)>
void walk(benchmark::State& state) {
    EmptyNetworks networks;
    AdScene scene(networks.server.address());
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        Show(scene.world);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        scene.settle();
    }
}

void showInterstitial(engine::Engine& world) {
    game::callInstance(world, &game::FacebookAdManagerInt::ShowInterstitial);
}
void showRewarded(engine::Engine& world) {
    game::callInstance(world, &game::FacebookadManagervideo::ShowRewardedVideo);
}

void BM_InterstitialWalkNothingReady(benchmark::State& state) {
    walk<&showInterstitial>(state);
}
BENCHMARK(BM_InterstitialWalkNothingReady)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_RewardedWalkNothingReady(benchmark::State& state) {
    walk<&showRewarded>(state);
}
BENCHMARK(BM_RewardedWalkNothingReady)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

// A frame of the ad scene once its loads have been answered, the cost every frame pays anyway.
void BM_AdSceneFrameIdle(benchmark::State& state) {
    EmptyNetworks networks;
    AdScene scene(networks.server.address());
    for (auto _ : state) scene.world.step(1.0f / 60.0f);
    state.counters["in_flight"] = static_cast<double>(ads::adService(scene.world).inFlight());
}
BENCHMARK(BM_AdSceneFrameIdle)->Unit(benchmark::kMicrosecond);

// The same frame while the scene's start loads (one per wrapper, thirteen) and `range(0)` more wait on a peer
// that has taken the connections and not answered: what watching loads in flight adds to a frame.
void BM_AdSceneFrameLoadsInFlight(benchmark::State& state) {
    testkit::RawPeer silent{testkit::RawPeer::Silent{}};
    AdScene scene(silent.address(), false);
    std::vector<std::shared_ptr<ads::admob::InterstitialAd>> loads;
    for (int i = 0; i < state.range(0); ++i) {
        loads.push_back(ads::admob::InterstitialAd::create(scene.world, "unit-" + std::to_string(i)));
        loads.back()->loadAd({});
    }
    for (int i = 0; i < 10; ++i) scene.world.step(1.0f / 60.0f);
    for (auto _ : state) scene.world.step(1.0f / 60.0f);
    state.counters["in_flight"] = static_cast<double>(ads::adService(scene.world).inFlight());
}
BENCHMARK(BM_AdSceneFrameLoadsInFlight)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
