/*
 * Decides purchases from balance, price and ownership.
 */
#include "game/rules/prices.h"

namespace game::rules {

bool canAfford(int coins, int price) {
    return coins >= price;
}

GarageChoice garageChoice(int coins, int price, bool owned) {
    // Ownership comes first, so an owned vehicle can be chosen with any balance.
    if (owned) return GarageChoice::Choose;
    return canAfford(coins, price) ? GarageChoice::Buy : GarageChoice::TooDear;
}

int listPrice(const std::vector<int>& prices, int id) {
    // The sign is tested before the cast to an unsigned type.
    return id >= 0 && static_cast<size_t>(id) < prices.size() ? prices[static_cast<size_t>(id)] : 0;
}

}  // namespace game::rules
