#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

struct Scheme {
    int stored;
    bool wheelBefore, tiltBefore;
    bool wheelAfter, tiltAfter;
};

class ControlSchemeTest : public VehicleScene, public ::testing::WithParamInterface<Scheme> {};

TEST_P(ControlSchemeTest, StartAppliesTheStoredScheme) {
    const Scheme& row = GetParam();
    prefs->setInt("controll", row.stored);
    GameObject* car = vehicle::buildVehicle(nullptr, VehicleKind::Car, engine::colors::white);
    auto* controller = car->getComponent<VehicleController>();
    controller->steeringWheelInput = row.wheelBefore;
    controller->tiltInput = row.tiltBefore;
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(controller->steeringWheelInput, row.wheelAfter);
    EXPECT_EQ(controller->tiltInput, row.tiltAfter);
    EXPECT_EQ(controller->body()->maxAngularVelocity, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlSchemeTest,
    ::testing::Values(Scheme{1, false, true, true, true}, Scheme{1, false, false, true, false},
                      Scheme{2, true, true, false, false}, Scheme{3, true, false, false, true},
                      Scheme{0, false, true, false, true}, Scheme{7, true, false, true, false}));

}  // namespace
}  // namespace vehicle_test
