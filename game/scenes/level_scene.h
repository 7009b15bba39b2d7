#pragma once

#include "platform/engine/engine.h"

namespace game {

/// Builds the level scene with build index 1 to 6 from the level data: every level, both tracks, the
/// vehicles, the cameras, the screens, all wired to the level controller.
void buildLevelScene(engine::Engine& engine, int buildIndex);

/// Registers the level scenes 1 to 6.
void registerLevelScenes(engine::Engine& engine);

}  // namespace game
