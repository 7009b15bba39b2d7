/*
 * Holds the collision and damage figures, looked up by vehicle, remaining energy and level.
 */
#include "game/rules/hazards.h"

#include "game/rules/level_rules.h"

namespace game::rules {

int collisionAllowance(int vehicle) {
    switch (vehicle) {
        case 0:
            return 10;
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 5;
        case 5:
            return 7;
        // Covers vehicle 4 and any index outside the list.
        default:
            return 3;
    }
}

float energyLoss(int vehicle) {
    if (vehicle == 0 || vehicle == 1) return 0.25f;
    if (vehicle == 2) return 0.1666f;
    return 0.0f;
}

namespace {
// Damage cost by energy band (rows) and level group of five (columns).
constexpr int kDamageTable[4][6] = {
    {200, 400, 800, 1000, 3000, 6000},
    {400, 800, 1000, 3000, 6000, 12000},
    {600, 1000, 3000, 5000, 9000, 20000},
    {800, 2000, 3000, 6000, 12000, 20000},
};
}  // namespace

int damageCost(float fill, int level) {
    // This bound also keeps the column inside the table: the highest level, 29, gives group 5, the
    // last one.
    if (level >= kLevelCount) return -1;
    // A fill of 0.6 at level 12 gives band 1 and group 2, which costs 1000.
    const int band = fill >= 0.75f ? 0 : fill >= 0.5f ? 1 : fill >= 0.25f ? 2 : 3;
    const int group = level < 0 ? 0 : level / 5;
    return kDamageTable[band][group];
}

}  // namespace game::rules
