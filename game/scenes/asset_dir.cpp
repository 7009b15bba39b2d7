/*
 * Resolves the data folder afresh on each call, while the chosen folder is kept with the engine's
 * level files.
 */
#include "game/scenes/asset_dir.h"

#include <cstdlib>
#include <utility>

#include "game/scenes/level_files.h"

namespace game {

std::filesystem::path assetDir(engine::Engine& engine) {
    const std::filesystem::path& chosen = levels::levelFiles(engine).chosenDir;
    if (!chosen.empty()) return chosen;
    const char* overridden = std::getenv("PARKING_ASSETS");
    // A variable that is set but empty counts as unset.
    if (overridden && *overridden) return overridden;
    return PARKING_ASSET_DIR;
}

void setAssetDir(engine::Engine& engine, std::filesystem::path dir) {
    levels::levelFiles(engine).chosenDir = std::move(dir);
}

}  // namespace game
