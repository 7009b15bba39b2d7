#pragma once

#include <chrono>
#include <cstddef>
#include <thread>
#include <string>
#include <string_view>

#include "game/data/run_context.h"
#include "game/scenes/online_services.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "tests/testkit/server_process.h"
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

/// How many times the server's request log has `method path`.
inline size_t requestsIn(const std::string& serverLog, std::string_view methodAndPath) {
    size_t count = 0;
    const std::string needle = " " + std::string(methodAndPath) + " ";
    for (size_t at = serverLog.find(needle); at != std::string::npos; at = serverLog.find(needle, at + 1))
        ++count;
    return count;
}

/// The count of `method path` in the server's log once it has reached `expected` (the server writes a line
/// after its answer has gone), or after half a second more.
inline size_t loggedRequests(const testkit::ServerProcess& server, std::string_view methodAndPath,
                             size_t expected) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    size_t count = requestsIn(server.log(), methodAndPath);
    while (count < expected && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        count = requestsIn(server.log(), methodAndPath);
    }
    if (count == expected) {  // a line too many would come as late
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        count = requestsIn(server.log(), methodAndPath);
    }
    return count;
}

}  // namespace onlinetest
