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

    /// Lamps glow and light the road, windows are lit (night scenes).
    bool night = false;

    /// One material per colour, made on first use, so props of a colour share it.
    engine::MaterialRef paint(engine::Color color);
    /// Glossy car paint, one per colour, so parked cars shine like the vehicles the player drives.
    engine::MaterialRef carPaint(engine::Color color);
    /// A building's walls of a colour with their windows, lit at night; one per colour as with paint.
    engine::MaterialRef facade(engine::Color color);

private:
    using Cache = std::vector<std::pair<engine::Color, engine::MaterialRef>>;
    static engine::MaterialRef cached(Cache& cache, engine::Color color,
                                      engine::MaterialRef (*make)(engine::Color));
    Cache paints_, carPaints_, facades_;
};

/// The materials of a scene with the given look.
LevelMaterials makeLevelMaterials(const SceneLook& look);

}  // namespace game::levels
