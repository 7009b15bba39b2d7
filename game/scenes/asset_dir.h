#pragma once

#include <filesystem>

namespace game {

/// The folder the game's data files are read from: $PARKING_ASSETS when set, else the one built in.
std::filesystem::path assetDir();

}  // namespace game
