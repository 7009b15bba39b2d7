#pragma once

#include "game/ads/server_data_manager.h"

namespace game {

/// The scene values of the ad identifiers: this game's units and placements on the three networks.
void configureAdUnits(ServerDataManager& ids);

}  // namespace game
