#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver/game_session.h"

namespace app {

/// A script line that cannot be carried out; the run stops with its message.
class DriverError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs automation scripts against a game session: one command a line, answers one a line.
/// The command set is documented in docs/automation.md.
class AutomationDriver {
public:
    /// Words of the line after the command name, and the raw rest of the line after it.
    struct Args {
        std::vector<std::string> words;
        std::string rest;
    };
    using Handler = std::function<void(const Args&)>;

    AutomationDriver(GameSession& session, std::ostream& out, float frameTime);

    /// Adds a command (later layers add their own, e.g. `autopilot`).
    void addCommand(const std::string& name, Handler handler);
    /// Runs every line; returns the exit code (0, or 2 after an error, reported on `err`).
    int run(std::istream& in, std::ostream& err);
    /// Carries out one line; throws DriverError.
    void execute(const std::string& line);
    /// True after the script's `quit` or once the game asked to end.
    bool quitRequested() const { return quit_ || session_.engine().quitRequested(); }

    void stepFrames(long count);
    void stepSeconds(float seconds);
    /// Prints one answer line.
    void say(const std::string& line);
    /// The object with that name or path; active only, or any.
    engine::GameObject& requireObject(const std::string& name, bool activeOnly);
    GameSession& session() { return session_; }
    float frameTime() const { return frameTime_; }

private:
    void addBuiltins();
    void addObjectCommands();
    void addPrefCommands();
    void addClassCommands();
    GameSession& session_;
    std::ostream& out_;
    float frameTime_;
    bool quit_ = false;
    std::map<std::string, Handler> commands_;
};

/// Parses an int or float argument, or throws DriverError naming what was expected.
int intArg(const AutomationDriver::Args& args, size_t index, const char* what);
float floatArg(const AutomationDriver::Args& args, size_t index, const char* what);

}  // namespace app
