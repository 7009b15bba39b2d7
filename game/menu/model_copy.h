#pragma once

#include "platform/engine/game_object.h"

namespace game {

/// A new root object drawn like `model`: its name, tag, local transform and shapes, and those of its
/// children.
engine::GameObject* copyModel(const engine::GameObject& model);

}  // namespace game
