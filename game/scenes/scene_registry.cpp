#include "game/scenes/scene_registry.h"

#include "game/scenes/demo_scene.h"
#include "game/scenes/level_scene.h"

namespace game {

void registerGameScenes(engine::Engine& engine) {
    engine.registerScene(0, "Demo", buildDemoScene);
    registerLevelScenes(engine);
}

}  // namespace game
