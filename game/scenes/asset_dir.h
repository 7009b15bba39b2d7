#pragma once

#include <filesystem>

namespace game {

/// The folder the game's data files are read from: the one the program found for itself (setAssetDir), else
/// $PARKING_ASSETS when set, else the source tree's (tests and benchmarks).
std::filesystem::path assetDir();

/// Fixes the data folder for the rest of the run.
void setAssetDir(std::filesystem::path dir);

}  // namespace game
