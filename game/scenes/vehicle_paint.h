#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace game {

/// The colour vehicle `index` wears, in the menu's list and garage and in the levels alike: the one the
/// garage painted it in this run, else its own.
engine::Color vehicleColour(engine::Engine& engine, int index);

}  // namespace game
