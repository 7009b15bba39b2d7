#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace game {

/// The folder `engine`'s run reads the game's data files from: the one the program found for itself
/// (setAssetDir), else $PARKING_ASSETS when set, else the source tree's (tests and benchmarks).
std::filesystem::path assetDir(engine::Engine& engine);

/// Fixes the data folder for the rest of `engine`'s run.
void setAssetDir(engine::Engine& engine, std::filesystem::path dir);

}  // namespace game
