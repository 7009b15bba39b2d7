#pragma once

#include <optional>

#include "game/data/preference_keys.h"
#include "platform/vehicle/level_link.h"

namespace game {

/// The steering input a stored control scheme selects; none for 0 and numbers the game does not know.
std::optional<vehicle::SteeringInput> steeringInputOf(ControlScheme scheme);

}  // namespace game
