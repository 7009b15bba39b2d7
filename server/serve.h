#pragma once

#include <string>

#include "server/routes.h"

namespace server {

/// How `parking-server serve` runs.
struct ServeOptions {
    std::string dbPath;
    /// Loopback unless told otherwise.
    std::string host = "127.0.0.1";
    /// 0 picks a free port; the bound port is printed on standard output.
    int port = 8080;
    int threads = 8;
    ServiceSettings settings;
};

/// Serves until SIGTERM or SIGINT; one log line a request on standard error. Returns the exit code.
int serve(const ServeOptions& options);

}  // namespace server
