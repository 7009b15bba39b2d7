#pragma once

#include "platform/engine/game_object.h"

namespace game {

class SoundController;

/// Builds a scene's sound controller with its audio source and the synthesised clips.
SoundController* createSoundController(engine::GameObject* parent = nullptr);

}  // namespace game
