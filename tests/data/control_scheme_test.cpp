/*
 * Checks that stored numbers 1, 2 and 3 each select their steering input, while 0, 7 and -1, cast
 * to a scheme all the same, give no input.
 */
#include <gtest/gtest.h>

#include "game/data/control_scheme.h"

namespace {

using vehicle::SteeringInput;

TEST(ControlSchemeTest, StoredSchemesSelectTheSteeringInput) {
    struct Case {
        int stored;
        std::optional<SteeringInput> input;
    };
    const Case cases[] = {
        {1, SteeringInput::Wheel}, {2, SteeringInput::TouchButtons},
        {3, SteeringInput::Tilt},  {0, std::nullopt},
        {7, std::nullopt},         {-1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::steeringInputOf(static_cast<game::ControlScheme>(c.stored)), c.input) << c.stored;
}

}  // namespace
