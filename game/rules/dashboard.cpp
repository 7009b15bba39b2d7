/*
 * Builds the dashboard's texts and picks its D / R state.
 */
#include "game/rules/dashboard.h"

#include <algorithm>
#include <cmath>

namespace game::rules {

std::string gearLabel(int gear) {
    return gear < 0 ? "R" : std::to_string(gear) + " Gear";
}

std::string speedLabel(float kmh) {
    // Negative speeds show as 0; halves round up, so 36.5 reads "37 km/h".
    return std::to_string(static_cast<int>(std::lround(std::max(kmh, 0.0f)))) + " km/h";
}

bool showsReverse(bool reverseSelected, bool vehicleReversing) {
    return reverseSelected || vehicleReversing;
}

}  // namespace game::rules
