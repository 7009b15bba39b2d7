#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// The outcome of looking for the game's data folder: the folder, or why there is none.
struct AssetLookup {
    std::optional<std::filesystem::path> dir;
    std::string error;
};

/// Finds the data folder of the program at `program`: the one installed beside it (PARKING_DATA_FROM_BIN from
/// the program's folder, which the build tree mirrors), else `fromEnvironment` ($PARKING_ASSETS, may be
/// null). A folder counts only when it holds the level files' folder; the error names every place looked at.
AssetLookup findAssetDir(const std::filesystem::path& program, const char* fromEnvironment);

/// The running program's own file (through /proc/self/exe), or `fallback` when the system cannot say.
std::filesystem::path programFile(const char* fallback);

}  // namespace app
