/*
 * Keeps the vehicle list's keys and the garage's keys in agreement: reading accepts either record,
 * writing sets both where both exist.
 */
#include "game/menu/vehicle_ownership.h"

#include "game/data/preference_keys.h"
#include "game/menu/vehicle_type.h"

namespace game {
namespace {

// The garage's own key of a vehicle it sells, or null.
const Pref<bool>* garageKey(int index) {
    if (index == static_cast<int>(VehicleType::Bus)) return &keys::BusBuy;
    if (index == static_cast<int>(VehicleType::Truck)) return &keys::TruckBuy;
    return nullptr;
}

}  // namespace

bool vehicleOwned(const Preferences& prefs, int index) {
    const Pref<bool>* garage = garageKey(index);
    // Vehicles without a garage key, such as index 0, depend on their Car key alone.
    return prefs.get(keys::Car(index)) || (garage && prefs.get(*garage));
}

void recordOwned(const Preferences& prefs, int index) {
    prefs.set(keys::Car(index), true);
    if (const Pref<bool>* garage = garageKey(index)) prefs.set(*garage, true);
}

}  // namespace game
