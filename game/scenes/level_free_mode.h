#pragma once

#include "game/scenes/level_data.h"
#include "game/scenes/level_materials.h"

namespace game::levels {

/// The free-mode stand: where the vehicles wait in the scene, and the gateway goal to the next scene.
struct FreeModeStand {
    engine::GameObject* root = nullptr;
    engine::GameObject* gateway = nullptr;
};

/// Builds the stand, the road to the gateway and the gateway arch with its goal.
FreeModeStand buildFreeModeStand(const FreeModeData& data, LevelMaterials& materials);

}  // namespace game::levels
