#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "tests/testkit/server_process.h"

namespace testkit {

/// The real `parking-server` with its ad service, set up for ad tests: no frequency cap unless a test sets
/// one. Make it before the engine whose ad clients use it (a base class listed before testkit::EngineTest),
/// so the engine's connections close before the server stops.
class AdServer {
public:
    AdServer();
    /// Points the engine's ad clients at this server.
    void serve(engine::Engine& engine);

    /// `parking-server ads ARGS` against this server's database; fails the test if it fails.
    nlohmann::json ads(const std::vector<std::string>& args);
    /// Makes a network's unit (or "*": every unit of it) fill always (1) or never (0).
    void fill(const std::string& network, const std::string& unit, double rate);
    /// The ad service's counts: requests, fills, impressions, clicks, completions.
    nlohmann::json counts() { return ads({"list"})["counts"]; }

    ServerProcess& process() { return server_; }

private:
    ServerProcess server_;
};

}  // namespace testkit
