#pragma once

#include <vector>

#include "game/scenes/level_data.h"
#include "game/scenes/level_materials.h"
#include "game/scenes/level_track.h"

namespace game::levels {

/// Builds the walled ground and the scenery of a look: the blocks of the tracks get their share of it (so it
/// comes and goes with its track), the rest stands in the band outside the walls.
engine::GameObject* buildScenery(const LevelSet& set, const SceneLook& look, LevelMaterials& materials,
                                 const std::vector<BlockSite>& blocks);

}  // namespace game::levels
