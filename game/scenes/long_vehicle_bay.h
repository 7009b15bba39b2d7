#pragma once

#include "game/scenes/level_data.h"

namespace game::levels {

/// The level as a vehicle with a chassis of `bodySize` plays it. A vehicle that fits the level's bay parks
/// there; a bus or a truck, too long for a car's bay, parks in a long bay marked in the aisle before it,
/// driven into forwards along the aisle, with the spinning marker over that bay.
LevelData levelForVehicle(const LevelData& level, engine::Vec3 bodySize);

}  // namespace game::levels
