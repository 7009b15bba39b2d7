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

/// How many words may follow a command's name; commands that take the rest of the line as text allow any.
struct CommandWords {
    size_t min = 0;
    size_t max = static_cast<size_t>(-1);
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
    using Words = CommandWords;
    /// The most frames one command may step, so that no number in a script can keep a run going for ever.
    static constexpr long kMaxFramesPerCommand = 1'000'000;

    AutomationDriver(GameSession& session, std::ostream& out, float frameTime);

    /// Adds a command (later layers add their own, e.g. `autopilot`) that takes any words.
    void addCommand(const std::string& name, Handler handler);
    /// Adds a command; a line with more or fewer words than `words` allows is refused before the handler
    /// runs.
    void addCommand(const std::string& name, Words words, Handler handler);
    /// Runs every line; returns the exit code (0, or 2 after an error, reported on `err`).
    int run(std::istream& in, std::ostream& err);
    /// Carries out one line; throws DriverError.
    void execute(const std::string& line);
    /// True after the script's `quit` or once the game asked to end.
    bool quitRequested() const { return quit_ || session_.engine().quitRequested(); }

    /// Steps frames; throws DriverError for more than kMaxFramesPerCommand.
    void stepFrames(long count);
    /// Steps whole frames covering `seconds` (rounded up), within the same limit.
    void stepSeconds(float seconds);
    /// The frames that cover `seconds`; throws DriverError when they are more than one command may step.
    long framesFor(double seconds) const;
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
    struct Command {
        Handler handler;
        Words words;
    };
    std::map<std::string, Command> commands_;
};

/// Parses an int or float argument, or throws DriverError naming what was expected.
int intArg(const AutomationDriver::Args& args, size_t index, const char* what);
float floatArg(const AutomationDriver::Args& args, size_t index, const char* what);

}  // namespace app
