#pragma once

#include "platform/engine/engine.h"

namespace game {

/// Registers every scene of the game by build index.
void registerGameScenes(engine::Engine& engine);

}  // namespace game
