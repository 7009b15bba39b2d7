/*
 * Tells the engine how to build the game's scenes: the menu here, the levels through
 * registerLevelScenes.
 */
#include "game/scenes/scene_registry.h"

#include "game/scenes/level_scene.h"
#include "game/scenes/menu_scene.h"

namespace game {

void registerGameScenes(engine::Engine& engine) {
    engine.registerScene(kMenuScene, "Menu", [&engine] { buildMenuScene(engine); });
    registerLevelScenes(engine);
}

}  // namespace game
