#pragma once

#include <filesystem>
#include <vector>

#include "game/scenes/level_data.h"

namespace game::levels {

// Readers of the three level files. Each logs what is wrong with a clear line and returns false when the
// file cannot be used at all.

/// levels.json: the levels in file order; a damaged one is logged, left empty and its index put in `damaged`.
bool readLevelFile(const std::filesystem::path& file, std::vector<LevelData>& levels,
                   std::vector<int>& damaged);
/// tracks.json: the two road layouts, the obstacle set of track 2, the free-mode stand and the walls.
bool readTrackFile(const std::filesystem::path& file, LevelSet& set);
/// scenery.json: the look of each of the six level scenes, by build index.
bool readSceneryFile(const std::filesystem::path& file, std::vector<SceneLook>& looks);

/// Usual size of a kind of prop: width, height, length.
engine::Vec3 defaultPropSize(PropKind kind);

}  // namespace game::levels
