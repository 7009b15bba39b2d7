/*
 * Starts the program: reads the options, answers help and version, finds the assets, then creates
 * the session and hands it to a script run or to the window. The result of that run becomes the
 * exit code. A bad command line gives 2, missing assets or a caught exception 1.
 */
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/driver/asset_folder.h"
#include "app/driver/automation_driver.h"
#include "app/driver/game_session.h"
#include "platform/engine/device.h"
#ifdef PARKING_WITH_WINDOW
#include "app/window/window_main.h"
#endif

namespace {

int runScript(app::GameSession& session, const app::AppOptions& options) {
    app::AutomationDriver driver(session, std::cout, options.frameTime);
    if (options.script == "-") return driver.run(std::cin, std::cerr);
    std::error_code ignored;
    // Opening a folder as a file can succeed on Linux and fail only on reading, so folders are
    // turned away first. With the error code a missing path does not throw but goes on to the open
    // below.
    if (std::filesystem::is_directory(options.script, ignored)) {
        std::cerr << "error: the script " << options.script << " is a folder, not a file\n";
        return 2;
    }
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "error: cannot read script " << options.script << ": " << std::strerror(errno) << "\n";
        return 2;
    }
    return driver.run(file, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto problem = app::parseOptions(argc, argv, options)) {
        std::cerr << "error: " << *problem << "\n" << app::usage();
        return 2;
    }
    // Help and version come before the asset search, so they work without assets.
    if (options.help) {
        std::cout << app::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "parking " << engine::Device::kAppVersion << "\n";
        return 0;
    }
    app::AssetLookup assets = app::findAssetDir(app::programFile(argv[0]), std::getenv("PARKING_ASSETS"));
    if (!assets.dir) {
        std::cerr << "error: " << assets.error << "\n";
        return 1;
    }
    // The session is built from these options, so the folder must be set first.
    options.assetDir = assets.dir->string();
    try {
        app::GameSession session(options);
        if (options.headless) return runScript(session, options);
#ifdef PARKING_WITH_WINDOW
        return app::runWindow(session, options);
#else
        std::cerr << "error: this build has no window; run with --headless --script FILE\n";
        return 2;
#endif
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
}
