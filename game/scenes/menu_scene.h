#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Build index of the menu scene.
inline constexpr int kMenuScene = 0;

/// Builds scene 0, the menu: the 3D garage and showroom, the pages, the overlays and their wiring.
void buildMenuScene(engine::Engine& engine);

}  // namespace game
