/*
 * Checks with tables what damage costs at a given energy fill and level, and how many collisions
 * and how much energy loss go with each vehicle.
 */
#include <gtest/gtest.h>

#include "game/rules/hazards.h"

namespace {

using namespace game::rules;

struct CostCase {
    // A band includes its lower edge: at level 4 a fill of 0.75 costs 200 and 0.7499 costs 400.
    float fill;
    // A level below the range is charged like the first group, so -3 costs 200; level 30, past the
    // last, gives -1 instead of a cost.
    int level;
    int cost;
};

class DamageCostTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(DamageCostTest, FollowsTheEnergyBandAndTheLevelGroup) {
    EXPECT_EQ(damageCost(GetParam().fill, GetParam().level), GetParam().cost);
}

INSTANTIATE_TEST_SUITE_P(Table, DamageCostTest,
                         ::testing::Values(CostCase{1.0f, 0, 200}, CostCase{0.75f, 4, 200},
                                           CostCase{0.7499f, 4, 400}, CostCase{0.5f, 5, 800},
                                           CostCase{0.25f, 10, 3000}, CostCase{0.2499f, 19, 6000},
                                           CostCase{0.6f, 24, 6000}, CostCase{0.0f, 29, 20000},
                                           CostCase{0.3f, 25, 20000}, CostCase{0.9f, -3, 200},
                                           CostCase{0.9f, 30, -1}));

TEST(VehicleRulesTest, AllowanceAndEnergyLossByVehicle) {
    struct Case {
        int vehicle;
        int allowance;
        float loss;
    };
    const Case cases[] = {
        {0, 10, 0.25f}, {1, 2, 0.25f}, {2, 3, 0.1666f}, {3, 5, 0.0f},
        {4, 3, 0.0f},   {5, 7, 0.0f},  {6, 3, 0.0f},    {-1, 3, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        EXPECT_EQ(collisionAllowance(c.vehicle), c.allowance);
        // Compares floats exactly, so the rule must return the constant 0.1666f and not a computed
        // 1 / 6. The unknown vehicle -1 gets an allowance of 3 and no loss.
        EXPECT_EQ(energyLoss(c.vehicle), c.loss);
    }
}

}  // namespace
