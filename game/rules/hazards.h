#pragma once

namespace game::rules {

/// Counted collisions a vehicle may have before the level fails, by vehicle index.
int collisionAllowance(int vehicle);
/// Energy lost per counted collision, by vehicle index (0 for vehicles beyond the truck).
float energyLoss(int vehicle);
/// Damage cost in coins by the energy left (fill 0..1) and the level index; none (negative) beyond the last
/// level.
int damageCost(float fill, int level);

}  // namespace game::rules
