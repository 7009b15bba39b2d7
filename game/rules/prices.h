#pragma once

#include <cstddef>
#include <vector>

namespace game::rules {

/// Price of the bus on the garage page, in "Tcoins".
inline constexpr int kBusPrice = 40000;
/// Price of the truck on the garage page, in "Tcoins".
inline constexpr int kTruckPrice = 80000;

/// What pressing a garage vehicle does, from the balance, the price and whether it is owned.
enum class GarageChoice { Buy, TooDear, Choose };
GarageChoice garageChoice(int coins, int price, bool owned);
/// Price of vehicle `id` of the vehicle list; 0 for an id the list does not have.
int listPrice(const std::vector<int>& prices, int id);
/// The balance can pay the price.
bool canAfford(int coins, int price);

}  // namespace game::rules
