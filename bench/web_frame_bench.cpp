#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "game/ads/exit_ads.h"
#include "game/data/run_context.h"
#include "game/scenes/menu_scene.h"
#include "game/scenes/scene_registry.h"
#include "platform/engine/device.h"
#include "platform/store/preference_store.h"
#include "platform/engine/engine.h"
#include "platform/web/web_client.h"
#include "platform/web/web_request.h"
#include "tests/testkit/raw_peer.h"
#include "tests/testkit/server_process.h"

namespace {

constexpr int kPictures = 5;

/// An engine with an online device and one scene of a few objects, the cost every frame pays anyway.
struct OnlineEngine {
    OnlineEngine() {
        world.device().setReachability(engine::Reachability::ViaLocalArea);
        world.registerScene(0, "bench", [] {
            for (int i = 0; i < 20; ++i) engine::GameObject::create("object" + std::to_string(i));
        });
        world.loadSceneNow(0);
        world.step(1.0f / 60.0f);
    }
    engine::Engine world;
};

void BM_IdleFrame(benchmark::State& state) {
    OnlineEngine online;
    online.world.service<web::WebClient>();
    for (auto _ : state) online.world.step(1.0f / 60.0f);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// Five picture requests waiting on a peer that has taken the connections and not answered yet: what the
// main thread pays each frame for watching them.
void BM_FrameWithFivePicturesWaiting(benchmark::State& state) {
    OnlineEngine online;
    testkit::RawPeer silent{testkit::RawPeer::Silent{}};
    std::vector<web::WebRequest> pictures;
    for (int i = 0; i < kPictures; ++i) {
        pictures.push_back(web::WebRequest::getTexture(silent.address() + "/p" + std::to_string(i) + ".png"));
        (void)pictures.back().send(online.world);
    }
    for (int i = 0; i < 10; ++i) online.world.step(1.0f / 60.0f);
    for (auto _ : state) online.world.step(1.0f / 60.0f);
    state.counters["in_flight"] = static_cast<double>(online.world.service<web::WebClient>().inFlight());
}
BENCHMARK(BM_FrameWithFivePicturesWaiting)->Unit(benchmark::kMicrosecond);

// Five picture downloads from the real server, each started again as soon as it ends. A millisecond passes
// between frames (untimed) so bytes arrive as they would between real frames; only the frame is timed.
// Receiving is on the main thread, decoding on a worker.
void BM_FrameWithFivePicturesDownloading(benchmark::State& state) {
    OnlineEngine online;
    testkit::ServerProcess server;
    std::vector<web::WebRequest> pictures;
    auto start = [&](int i) {
        pictures[static_cast<size_t>(i)] =
            web::WebRequest::getTexture(server.address() + "/promo/creatives/pl-10" + std::to_string(i + 1) + ".png");
        (void)pictures[static_cast<size_t>(i)].send(online.world);
    };
    for (int i = 0; i < kPictures; ++i) pictures.push_back(web::WebRequest::get(""));
    for (int i = 0; i < kPictures; ++i) start(i);
    long finished = 0;
    double slowest = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto begin = std::chrono::steady_clock::now();
        online.world.step(1.0f / 60.0f);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
        for (int i = 0; i < kPictures; ++i)
            if (pictures[static_cast<size_t>(i)].isDone()) {
                ++finished;
                start(i);
            }
    }
    state.counters["pictures_done"] = static_cast<double>(finished);
    state.counters["slowest_frame_us"] = slowest * 1e6;
}
BENCHMARK(BM_FrameWithFivePicturesDownloading)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The game's own case: the menu scene's first visit, while the exit prompt's five promotion pictures come
// from the real server, against the same menu's frames once they are in. A fresh run each round (the pictures
// are downloaded once a run); a millisecond passes between frames (untimed). Bounded: 40 rounds, each until
// the pictures are shown or 2,000 frames.
void BM_MenuFrameWhileTheExitPromptDownloads(benchmark::State& state) {
    testkit::ServerProcess server;
    auto prefs = store::PreferenceStore::inMemory();
    store::install(prefs.get());
    double downloading = 0, idle = 0;
    long downloadingFrames = 0, idleFrames = 0;
    auto timedFrame = [](engine::Engine& world) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto begin = std::chrono::steady_clock::now();
        world.step(1.0f / 60.0f);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    for (auto _ : state) {
        engine::Engine world;
        world.device().setReachability(engine::Reachability::ViaLocalArea);
        game::context(world).online = game::OnlineSettings::forServer(server.address());
        game::registerGameScenes(world);
        world.loadSceneNow(game::kMenuScene);
        world.step(1.0f / 60.0f);
        game::Exit_Ads* exitAds = world.findObjectOfType<game::Exit_Ads>(true);
        double round = 0;
        for (int frame = 0; frame < 2000 && exitAds->state != "pictures shown"; ++frame) {
            const bool inFlight = exitAds->state == "downloading pictures";
            const double seconds = timedFrame(world);
            if (inFlight) {
                downloading += seconds, ++downloadingFrames, round += seconds;
            }
        }
        for (int frame = 0; frame < 60; ++frame) idle += timedFrame(world), ++idleFrames;
        state.SetIterationTime(round);
    }
    store::install(nullptr);
    const double downloadingUs = downloading / std::max(downloadingFrames, 1L) * 1e6;
    const double idleUs = idle / std::max(idleFrames, 1L) * 1e6;
    state.counters["frames_downloading"] = static_cast<double>(downloadingFrames);
    state.counters["frame_downloading_us"] = downloadingUs;
    state.counters["frame_idle_us"] = idleUs;
    state.counters["extra_us"] = downloadingUs - idleUs;
}
BENCHMARK(BM_MenuFrameWhileTheExitPromptDownloads)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
