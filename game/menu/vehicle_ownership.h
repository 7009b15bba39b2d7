#pragma once

#include "game/data/pref.h"

namespace game {

/// Whether vehicle `index` is owned by either shop's record. The list's vehicles 1 and 2 are the garage's bus
/// and truck, so "Car1" and "BusBuy", "Car2" and "TruckBuy" tell the same ownership.
bool vehicleOwned(const Preferences& prefs, int index);
/// Records vehicle `index` as owned in the keys of both shops.
void recordOwned(const Preferences& prefs, int index);

}  // namespace game
