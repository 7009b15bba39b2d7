/*
 * Runs a script by looking up each line's first word in a table of commands and handing the rest
 * of the line to that command's handler. The constructor fills the table, and handlers act on the
 * game through the session and answer through say(). The run loop steps no frames itself: game
 * time moves when a handler calls stepFrames or stepSeconds. A line is refused by throwing
 * DriverError from any depth, which run() turns into a message and exit code 2, ending the script
 * there.
 */
#include "app/driver/automation_driver.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/driver/autopilot_command.h"
#include "app/driver/web_commands.h"
#include "platform/engine/device.h"
#include "platform/engine/value_text.h"

namespace app {

// The handlers added here capture this object's address, so a copied or moved driver would carry
// handlers that still act on the first one. The session and the stream are held by reference and
// must outlive the driver.
AutomationDriver::AutomationDriver(GameSession& session, std::ostream& out, float frameTime)
    : session_(session), out_(out), frameTime_(frameTime) {
    addBuiltins();
    addObjectCommands();
    addPrefCommands();
    addClassCommands();
    addLevelCommands(*this);
    addWebCommands(*this);
}

void AutomationDriver::addCommand(const std::string& name, Handler handler) {
    addCommand(name, Words{}, std::move(handler));
}

// Adding a name that is already in the table replaces the earlier command.
void AutomationDriver::addCommand(const std::string& name, Words words, Handler handler) {
    commands_[name] = {std::move(handler), words};
}

int AutomationDriver::run(std::istream& in, std::ostream& err) {
    std::string line;
    int number = 0;
    // The quit test comes before the read, so no line after `quit` is taken from the input.
    while (!quitRequested() && std::getline(in, line)) {
        ++number;
        // Editors on some systems start a UTF-8 file with a byte-order mark.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        // DriverError is itself a std::exception, so its catch must stay first or refusals would
        // be reported as unexpected failures. Both branches flush the answers before writing the
        // error, which keeps the two in order when they go to the same place.
        try {
            execute(line);
        } catch (const DriverError& e) {
            out_.flush();
            err << "error: line " << number << ": " << e.what() << " (" << line << ")\n";
            return 2;
        } catch (const std::exception& e) {
            // Not a refusal of the line: something in the game failed while carrying it out.
            out_.flush();
            err << "error: line " << number << ": unexpected failure: " << e.what() << " (" << line << ")\n";
            return 2;
        }
    }
    return 0;
}

void AutomationDriver::execute(const std::string& line) {
    // A '#' starts a comment wherever it stands, even inside an argument: `click Level #3` looks
    // for an object named "Level". Blank and comment-only lines then hold no word and do nothing.
    std::string text = line.substr(0, line.find('#'));
    std::istringstream words(text);
    std::string name;
    if (!(words >> name)) return;
    auto it = commands_.find(name);
    if (it == commands_.end()) throw DriverError("unknown command '" + name + "'");
    Args args;
    std::string rest;
    // Handlers get two views of the arguments: `rest` keeps inner spaces, for object names and
    // text values, and `words` is split, for numbers and keywords. The trailing trim also drops
    // the '\r' that getline leaves on lines ending in CR LF.
    std::getline(words, rest);
    size_t start = rest.find_first_not_of(" \t");
    args.rest = start == std::string::npos ? "" : rest.substr(start);
    while (!args.rest.empty() &&
           (args.rest.back() == ' ' || args.rest.back() == '\t' || args.rest.back() == '\r'))
        args.rest.pop_back();
    std::istringstream split(args.rest);
    for (std::string word; split >> word;) args.words.push_back(word);
    // The count is checked before the handler runs, so a command added with a minimum of 1 may
    // read words[0] without testing for it.
    const Words& allowed = it->second.words;
    if (args.words.size() > allowed.max) {
        throw DriverError(name + " takes " +
                          (allowed.max == 0 ? "no" : "at most " + std::to_string(allowed.max)) + " argument" +
                          (allowed.max == 1 ? "" : "s"));
    }
    if (args.words.size() < allowed.min) {
        throw DriverError(name + " needs " + std::to_string(allowed.min) + " argument" +
                          (allowed.min == 1 ? "" : "s"));
    }
    it->second.handler(args);
    // Whoever reads the output through a pipe gets this line's answers before the next line is
    // carried out.
    out_.flush();
}

void AutomationDriver::stepFrames(long count) {
    if (count > kMaxFramesPerCommand) {
        throw DriverError(std::to_string(count) + " frames are more than the " +
                          std::to_string(kMaxFramesPerCommand) + " one command may step");
    }
    engine::Engine& engine = session_.engine();
    // A quit asked for by the game ends the run: no frame after it.
    for (long i = 0; i < count && !engine.quitRequested(); ++i) engine.step(frameTime_);
}

long AutomationDriver::framesFor(double seconds) const {
    // The small allowance keeps rounding from adding a frame. With a frame time of 0.01, which a
    // float stores slightly low, 1 second divides to about 100.000002; a plain ceil would give
    // 101, while this gives 100.
    const double frames = std::ceil(seconds / frameTime_ - 1e-4);
    // The negated <= refuses NaN as well as large values. It must come before the cast below,
    // since converting a double that does not fit in a long is undefined.
    if (!(frames <= static_cast<double>(kMaxFramesPerCommand))) {
        throw DriverError(engine::formatFloat(seconds) + " seconds are more than the " +
                          std::to_string(kMaxFramesPerCommand) + " frames one command may step");
    }
    return std::max(0L, static_cast<long>(frames));
}

void AutomationDriver::stepSeconds(float seconds) {
    stepFrames(framesFor(seconds));
}

void AutomationDriver::say(const std::string& line) {
    out_ << line << '\n';
}

// With `activeOnly` false, hidden objects are found too, which lets a command inspect something
// the player cannot see at the moment.
engine::GameObject& AutomationDriver::requireObject(const std::string& name, bool activeOnly) {
    engine::Engine& engine = session_.engine();
    engine::GameObject* object = activeOnly ? engine.find(name) : engine.findIncludingInactive(name);
    if (!object)
        throw DriverError(std::string(activeOnly ? "no active object '" : "no object '") + name + "'");
    return *object;
}

// A missing word and one that does not parse give the same message, so `what` should read well
// after "expected", as in "expected a build index".
int intArg(const AutomationDriver::Args& args, size_t index, const char* what) {
    int value = 0;
    if (index >= args.words.size() || !engine::parseValue(args.words[index], value))
        throw DriverError(std::string("expected ") + what);
    return value;
}

float floatArg(const AutomationDriver::Args& args, size_t index, const char* what) {
    float value = 0;
    if (index >= args.words.size() || !engine::parseValue(args.words[index], value))
        throw DriverError(std::string("expected ") + what);
    return value;
}

void AutomationDriver::addBuiltins() {
    addCommand("scene", {1, 1}, [this](const Args& a) {
        int index = intArg(a, 0, "a build index");
        if (!session_.engine().hasScene(index)) throw DriverError("no scene with build index " + a.words[0]);
        // The scene is ready to use when the command returns: its start steps have run, no frame has.
        session_.engine().loadSceneNow(index);
        session_.engine().runStarts();
    });
    addCommand("scene?", {0, 0},
               [this](const Args&) { say("scene " + std::to_string(session_.engine().activeScene())); });
    addCommand("frames", {1, 1}, [this](const Args& a) {
        int count = intArg(a, 0, "a frame count");
        if (count < 0) throw DriverError("expected a frame count of 0 or more");
        stepFrames(count);
    });
    addCommand("seconds", {1, 1}, [this](const Args& a) {
        float seconds = floatArg(a, 0, "seconds");
        if (seconds < 0) throw DriverError("expected seconds of 0 or more");
        stepSeconds(seconds);
    });
    addCommand("timescale?", {0, 0}, [this](const Args&) {
        say("timescale " + engine::formatFloat(session_.engine().clock().timeScale));
    });
    addCommand("quality?", {0, 0}, [this](const Args&) {
        say("quality " + std::to_string(session_.engine().device().qualityLevel()));
    });
    addCommand("reach", {1, 1}, [this](const Args& a) {
        auto reach = a.words.empty() ? std::nullopt : reachabilityFromName(a.words[0]);
        if (!reach) throw DriverError("expected none, carrier or lan");
        session_.engine().device().setReachability(*reach);
    });
    addCommand("log", {0, 0}, [this](const Args&) {
        for (const std::string& line : session_.capture().takeNew()) say("log " + line);
    });
    // Only sets a flag; run() sees it before reading the next line.
    addCommand("quit", {0, 0}, [this](const Args&) { quit_ = true; });
}

}  // namespace app
