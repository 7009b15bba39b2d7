#pragma once

#include <filesystem>

namespace engine {

/// The game's own folder under an XDG base directory: $VARIABLE/parking-game when the variable holds an
/// absolute path, else $HOME/UNDER_HOME/parking-game (the home folder from the user database when HOME is
/// unset or relative).
std::filesystem::path userFolder(const char* variable, const char* underHome);

/// Where the game keeps what it can make again: $XDG_CACHE_HOME/parking-game, else ~/.cache/parking-game.
std::filesystem::path cacheFolder();

}  // namespace engine
