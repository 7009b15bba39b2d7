#pragma once

#include <optional>
#include <string>

namespace app {

/// The shortest frame a run may step: ten thousand frames a second.
constexpr float kMinFrameTime = 1e-4f;

/// Command-line settings of `parking`.
struct AppOptions {
    bool headless = false;
    std::string dataDir;
    /// The folder of the game's data files the program found beside itself; empty leaves the choice to the
    /// level loader ($PARKING_ASSETS, else the source tree's).
    std::string assetDir;
    float frameTime = 1.0f / 60.0f;
    /// Script file, or "-" for standard input.
    std::string script;
    std::string screenshot;
    std::optional<std::string> reach;
    /// The game's server ("http://host:port"); without it the environment or the data folder's settings say.
    std::optional<std::string> server;
    /// Size of the window in pixels (its shape is the screen's the UI is laid out for).
    int windowWidth = 1280, windowHeight = 720;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

/// Parses argv; an error message when the command line is wrong.
std::optional<std::string> parseOptions(int argc, char** argv, AppOptions& out);
/// The usage text.
std::string usage();

}  // namespace app
