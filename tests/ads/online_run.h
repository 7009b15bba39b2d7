#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/run_context.h"
#include "game/scenes/online_services.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "tests/testkit/web_wait.h"

namespace onlinetest {

/// One run of the game over the installed store: a fresh engine whose scene 0 holds the game-data
/// objects (and whatever `extra` adds), talking to the server at `server` (empty: none is set).
class OnlineRun {
public:
    explicit OnlineRun(const std::string& server,
                       engine::Reachability reach = engine::Reachability::ViaLocalArea) {
        engine.device().setReachability(reach);
        game::context(engine).online = game::OnlineSettings::forServer(server);
        engine.registerScene(0, "Online", [this] { game::ensureOnlineServices(engine); });
        engine.registerScene(1, "Other", [] {});
    }
    void open(int scene = 0) { engine.loadSceneNow(scene); }
    /// Steps frames until the condition holds (10 s of real time at most).
    bool stepUntil(const std::function<bool()>& done) { return testkit::stepUntil(engine, done); }
    void stepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.step(1.0f / 60.0f);
    }

    engine::Engine engine;
};

}  // namespace onlinetest
