#pragma once

#include <string>

namespace game::rules {

/// The gear display: "R" while driving backwards, else the gear and " Gear" ("2 Gear").
std::string gearLabel(int gear);
/// The speedometer: whole km/h ("37 km/h").
std::string speedLabel(float kmh);
/// The D / R display shows R while reverse is selected or the vehicle is backing up on the brake pedal.
bool showsReverse(bool reverseSelected, bool vehicleReversing);

}  // namespace game::rules
