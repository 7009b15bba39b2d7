#pragma once

#include <chrono>
#include <functional>

#include "platform/engine/engine.h"
#include "platform/web/web_client.h"

namespace testkit {

/// Steps frames of 1/60 s until `done` holds; between frames the web client waits briefly for its sockets
/// so the test does not spin. False once `seconds` of real time have passed.
inline bool stepUntil(engine::Engine& engine, const std::function<bool()>& done, double seconds = 10.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        if (auto* client = engine.findService<web::WebClient>()) client->waitForActivity(5);
        engine.step(1.0f / 60.0f);
    }
    return true;
}

}  // namespace testkit
