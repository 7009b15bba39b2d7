/*
 * Checks what the garage offers for a balance and a price, and how prices are looked up in a list.
 */
#include <gtest/gtest.h>

#include "game/rules/prices.h"

namespace {

using namespace game::rules;

TEST(PricesTest, GarageChoiceFromBalanceAndOwnership) {
    struct Case {
        int coins, price;
        bool owned;
        GarageChoice choice;
    };
    // Ownership is decided before money, so an owned truck can be chosen with 0 coins. A balance
    // equal to the price is enough: 40000 buys the bus and 39999 does not.
    const Case cases[] = {
        {40000, kBusPrice, false, GarageChoice::Buy},   {39999, kBusPrice, false, GarageChoice::TooDear},
        {0, kTruckPrice, true, GarageChoice::Choose},   {90000, kTruckPrice, true, GarageChoice::Choose},
        {-50, kBusPrice, false, GarageChoice::TooDear},
    };
    for (const Case& c : cases) EXPECT_EQ(garageChoice(c.coins, c.price, c.owned), c.choice) << c.coins;
}

TEST(PricesTest, ListPriceOutsideTheListIsZero) {
    const std::vector<int> prices{0, 1500, 3000};
    EXPECT_EQ(listPrice(prices, 1), 1500);
    EXPECT_EQ(listPrice(prices, 2), 3000);
    // Index 3 is one past the end; it must give 0 and not read outside the vector.
    EXPECT_EQ(listPrice(prices, 3), 0);
    EXPECT_EQ(listPrice(prices, -1), 0);
    EXPECT_TRUE(canAfford(1500, 1500));
    EXPECT_FALSE(canAfford(1499, 1500));
}

}  // namespace
