/*
 * Looks for the data folder beside the program first and in the environment's folder second,
 * collecting the places tried for the error text.
 */
#include "app/driver/asset_folder.h"

#include <system_error>

namespace app {
namespace fs = std::filesystem;

namespace {

// The error_code overload does not throw, so a folder that cannot be examined counts as one
// without levels.
bool holdsLevels(const fs::path& dir) {
    std::error_code ignored;
    return fs::is_directory(dir / "levels", ignored);
}

}  // namespace

AssetLookup findAssetDir(const fs::path& program, const char* fromEnvironment) {
    fs::path beside = (program.parent_path() / PARKING_DATA_FROM_BIN).lexically_normal();
    if (holdsLevels(beside)) return {beside, ""};
    std::string looked =
        "no game data (a folder holding levels/): looked in " + beside.string() + " (beside the program)";
    // A variable that is set but empty is treated like one that is not set.
    if (!fromEnvironment || !*fromEnvironment) return {std::nullopt, looked + "; PARKING_ASSETS is not set"};
    if (holdsLevels(fromEnvironment)) return {fs::path(fromEnvironment), ""};
    return {std::nullopt, looked + " and in " + fromEnvironment + " (PARKING_ASSETS)"};
}

fs::path programFile(const char* fallback) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self;
    return fs::absolute(fallback, error);
}

}  // namespace app
