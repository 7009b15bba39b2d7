/*
 * Checks how a vehicle's first frame turns the player's stored steering choice into the
 * controller's wheel and tilt flags. Each table row gives the choice, the flags before that frame
 * and the flags expected after it.
 */
#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

using vehicle::SteeringInput;

struct Scheme {
    std::optional<SteeringInput> chosen;
    bool wheelBefore, tiltBefore;
    bool wheelAfter, tiltAfter;
};

class ControlSchemeTest : public VehicleScene, public ::testing::WithParamInterface<Scheme> {};

TEST_P(ControlSchemeTest, StartAppliesTheChosenSteeringInput) {
    const Scheme& row = GetParam();
    level.steering = row.chosen;
    GameObject* car = vehicle::buildVehicle(nullptr, VehicleKind::Car, engine::colors::white);
    auto* controller = car->getComponent<VehicleController>();
    // The flags must be set before the first step, since that is when the choice is applied over
    // them.
    controller->steeringWheelInput = row.wheelBefore;
    controller->tiltInput = row.tiltBefore;
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(controller->steeringWheelInput, row.wheelAfter);
    EXPECT_EQ(controller->tiltInput, row.tiltAfter);
    EXPECT_EQ(controller->body()->maxAngularVelocity, 5.0f);
}

// Choosing the wheel leaves the tilt flag as it was, touch buttons clear both flags, and tilt
// swaps the wheel for tilt. With no choice stored, both flags keep their values.
INSTANTIATE_TEST_SUITE_P(Table, ControlSchemeTest,
                         ::testing::Values(Scheme{SteeringInput::Wheel, false, true, true, true},
                                           Scheme{SteeringInput::Wheel, false, false, true, false},
                                           Scheme{SteeringInput::TouchButtons, true, true, false, false},
                                           Scheme{SteeringInput::Tilt, true, false, false, true},
                                           Scheme{std::nullopt, false, true, false, true},
                                           Scheme{std::nullopt, true, false, true, false}));

}  // namespace
}  // namespace vehicle_test
