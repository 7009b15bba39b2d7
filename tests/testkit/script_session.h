#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "app/driver/automation_driver.h"
#include "app/driver/game_session.h"
#include "tests/testkit/temp_dir.h"

namespace testkit {

/// A headless game on a fresh store in a temporary folder, with the automation driver: scripts run
/// in-process. For test programs that link the driver.
class ScriptSession {
public:
    struct Result {
        int exitCode = 0;
        std::string out;
        std::string err;
    };

    explicit ScriptSession(float frameTime = 1.0f / 60.0f) {
        options_.headless = true;
        options_.dataDir = dir_.path().string();
        session_ = std::make_unique<app::GameSession>(options_);
        driver_ = std::make_unique<app::AutomationDriver>(*session_, out_, frameTime);
    }

    /// Runs the script's lines; what they printed, what went wrong and the exit code.
    Result runScript(const std::string& script) {
        out_.str("");
        std::istringstream in(script);
        std::ostringstream err;
        int code = driver_->run(in, err);
        return {code, out_.str(), err.str()};
    }

    app::GameSession& session() { return *session_; }
    app::AutomationDriver& driver() { return *driver_; }
    engine::Engine& engine() { return session_->engine(); }

private:
    TempDir dir_;
    app::AppOptions options_;
    std::unique_ptr<app::GameSession> session_;
    std::ostringstream out_;
    std::unique_ptr<app::AutomationDriver> driver_;
};

}  // namespace testkit
