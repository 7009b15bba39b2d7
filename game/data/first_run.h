#pragma once

#include "game/data/pref.h"

namespace game {

/// The menu's first-run block: unless "FirstRun" is 3, writes the starting progress, coins and settings.
void runFirstRunBlock(const Preferences& prefs, int startingScore = 200);

/// The vehicle list's own check: unless "FirstRun" is 3, gives the player the first car and marks the run
/// done.
void runVehicleListFirstRunCheck(const Preferences& prefs);

}  // namespace game
