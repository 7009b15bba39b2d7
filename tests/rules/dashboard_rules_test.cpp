/*
 * Checks the gear and speed labels and when the reverse sign shows.
 */
#include <gtest/gtest.h>

#include "game/rules/dashboard.h"

namespace {

using namespace game::rules;

TEST(DashboardRulesTest, GearSpeedAndDirection) {
    struct Gear {
        int gear;
        const char* label;
    };
    for (Gear g : {Gear{-1, "R"}, Gear{1, "1 Gear"}, Gear{5, "5 Gear"}})
        EXPECT_EQ(gearLabel(g.gear), g.label);
    struct Speed {
        float kmh;
        const char* label;
    };
    // Speeds round to the nearest whole number, so 36.6 gives 37. A slight roll back of -0.2 must
    // read "0", not the "-0" that plain float formatting gives.
    for (Speed s :
         {Speed{0, "0 km/h"}, Speed{0.4f, "0 km/h"}, Speed{36.6f, "37 km/h"}, Speed{-0.2f, "0 km/h"}})
        EXPECT_EQ(speedLabel(s.kmh), s.label) << s.kmh;
    EXPECT_FALSE(showsReverse(false, false));
    EXPECT_TRUE(showsReverse(true, false));
    EXPECT_TRUE(showsReverse(false, true)) << "backing up on the keyboard shows R too";
}

}  // namespace
