#include "game/scenes/asset_dir.h"

#include <cstdlib>

namespace game {

std::filesystem::path assetDir() {
    const char* overridden = std::getenv("PARKING_ASSETS");
    if (overridden && *overridden) return overridden;
    return PARKING_ASSET_DIR;
}

}  // namespace game
