#pragma once

#include <utility>
#include <vector>

#include "game/scenes/level_data.h"
#include "platform/engine/mesh_renderer.h"

namespace game::levels {

/// The looks a level scene shares between its objects, coloured by the scene's look.
struct LevelMaterials {
    engine::MaterialRef ground, road, lot, bays, kerb, lawn, wall;
    engine::MaterialRef goal, marker, cone, bollard, drum, barrier, crash, stone;
    engine::MaterialRef glass, tyre, stand, gateway, trunk, leaves, pine, lamp, lampLight, rock, cactus;

    /// One material per colour, made on first use, so parked cars and buildings of a colour share it.
    engine::MaterialRef paint(engine::Color color);

private:
    std::vector<std::pair<engine::Color, engine::MaterialRef>> paints_;
};

/// The materials of a scene with the given look.
LevelMaterials makeLevelMaterials(const SceneLook& look);

}  // namespace game::levels
