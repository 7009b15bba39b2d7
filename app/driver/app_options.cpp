/*
 * Fills AppOptions in one pass over argv; an option that needs a value consumes the argument after
 * it. Window size, frame time, reach name and server address are checked here, so a bad one stops
 * the program with a message before a session is built from it. The first bad argument ends the
 * parse, and fields set before it keep their new values, so `out` is only meaningful when no error
 * comes back.
 */
#include "app/driver/app_options.h"

#include <string_view>

#include "app/driver/game_session.h"
#include "game/data/online_settings.h"
#include "platform/engine/value_text.h"

namespace app {

std::string usage() {
    return "usage: parking [--headless] [--data-dir DIR] [--frame-time S] [--script FILE|-]\n"
           "               [--screenshot FILE.png] [--window WIDTHxHEIGHT] [--reach none|carrier|lan]\n"
           "               [--server URL] [--verbose]\n"
           "       parking --version | --help | -h\n";
}

namespace {
// "WIDTHxHEIGHT", each from 64 to 8192 pixels.
bool parseWindowSize(std::string_view text, AppOptions& out) {
    // The first 'x' splits the text, so "1280x720" gives 1280 and 720. Both numbers go into locals
    // and reach `out` only after the range check, so a refused size never leaves a new width
    // beside an old height.
    size_t x = text.find('x');
    int width = 0, height = 0;
    if (x == std::string_view::npos || !engine::parseValue(std::string(text.substr(0, x)), width) ||
        !engine::parseValue(std::string(text.substr(x + 1)), height))
        return false;
    if (width < 64 || height < 64 || width > 8192 || height > 8192) return false;
    out.windowWidth = width;
    out.windowHeight = height;
    return true;
}
}  // namespace

std::optional<std::string> parseOptions(int argc, char** argv, AppOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves the loop index onto the value, so that the loop does not read it again as an
        // option. It takes whatever comes next: `--script --verbose` names a script called
        // "--verbose".
        auto value = [&](std::string& target) -> bool {
            if (i + 1 >= argc) return false;
            target = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--data-dir") {
            // An empty name would quietly mean the player's own store.
            if (!value(out.dataDir) || out.dataDir.empty()) return "--data-dir needs a folder";
        } else if (arg == "--script") {
            if (!value(out.script) || out.script.empty())
                return "--script needs a file (or - for standard input)";
        } else if (arg == "--screenshot") {
            if (!value(out.screenshot)) return "--screenshot needs a file name";
        } else if (arg == "--reach") {
            if (!value(text) || !reachabilityFromName(text)) return "--reach needs none, carrier or lan";
            out.reach = text;
        } else if (arg == "--server") {
            if (!value(text) || !game::normalizedServerUrl(text))
                return "--server needs an http:// or https:// address like http://127.0.0.1:8080";
            out.server = text;
        } else if (arg == "--window") {
            if (!value(text) || !parseWindowSize(text, out)) return "--window needs a size like 1280x720";
        } else if (arg == "--frame-time") {
            // The lower bound is written as a negated >= so that NaN is refused too: comparisons
            // with NaN are false, and `frameTime < kMinFrameTime` would let it through.
            if (!value(text) || !engine::parseValue(text, out.frameTime) ||
                !(out.frameTime >= kMinFrameTime) || out.frameTime > 1)
                return "--frame-time needs seconds from 0.0001 to 1";
        } else {
            return "unknown argument: " + std::string(arg);
        }
    }
    // Checked after the loop, so that --script may come before or after --headless.
    if (out.headless && out.script.empty()) return "--headless needs --script";
    return std::nullopt;
}

}  // namespace app
