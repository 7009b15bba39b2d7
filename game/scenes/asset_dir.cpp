#include "game/scenes/asset_dir.h"

#include <cstdlib>
#include <utility>

namespace game {
namespace {

std::filesystem::path& chosen() {
    static std::filesystem::path dir;
    return dir;
}

}  // namespace

std::filesystem::path assetDir() {
    if (!chosen().empty()) return chosen();
    const char* overridden = std::getenv("PARKING_ASSETS");
    if (overridden && *overridden) return overridden;
    return PARKING_ASSET_DIR;
}

void setAssetDir(std::filesystem::path dir) {
    chosen() = std::move(dir);
}

}  // namespace game
