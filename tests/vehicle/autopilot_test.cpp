/*
 * Drives vehicles through simulated frames to check that they park themselves, forwards round a
 * turn and backwards into a bay behind. In the forward case driveToPark runs the frames itself;
 * where a test holds the driver object, it calls step() and then engine.step(), so the controls
 * are set before the frame that acts on them. Other cases cover a blocked road, a game clock that
 * stands still and a point test against a turned box.
 */
#include "platform/vehicle/autopilot.h"

#include "platform/vehicle/reverser.h"

#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

using vehicle::TargetBox;

class AutopilotTest : public VehicleScene, public ::testing::WithParamInterface<VehicleKind> {};

// 30 m ahead, a right-angle turn to the right, then 30 m to a bay lying along the new heading.
TEST_P(AutopilotTest, ParksInABoxSixtyMetresAwayBehindOneTurn) {
    VehicleController& v = spawn(GetParam());
    TargetBox bay;
    bay.center = {30, 0, 30};
    bay.yaw = 90.0f;
    bay.halfExtents = {v.tuning.bodySize.x / 2 + 1.0f, 2.0f, v.tuning.bodySize.z / 2 + 1.5f};
    vehicle::AutopilotResult result = vehicle::driveToPark(engine, v, {{0, 0, 30}}, bay, 45.0f);
    EXPECT_TRUE(result.parked);
    EXPECT_FALSE(result.failed);
    EXPECT_LT(result.distanceToTarget, 1.5f);
    EXPECT_LT(result.seconds, 30.0f);
    EXPECT_NEAR(engine::deltaAngle(90.0f, v.transform().eulerAngles().y), 0.0f, 10.0f);
    EXPECT_LT(v.speed, 0.5f);
    EXPECT_FALSE(v.externalInput);  // the driver has the vehicle back
    // The two legs add up to 60 m and the straight line to the bay is about 42 m, so 50 allows a
    // cut corner but not a drive that skips the turn.
    EXPECT_GT(v.distanceTravelled, 50.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AutopilotTest,
                         ::testing::Values(VehicleKind::Car, VehicleKind::Bus, VehicleKind::Truck));

class ReverserTest : public VehicleScene, public ::testing::WithParamInterface<VehicleKind> {};

// Backing into a bay behind, lined up with it or off to one side: it stops with the whole body in
// the bay and stays there.
TEST_P(ReverserTest, BacksIntoABayAndStopsInsideIt) {
    for (float sideways : {0.0f, 0.6f, 2.5f}) {
        // Earlier vehicles stay in the scene, so the starts are spread out to x = 0, 24 and 100.
        VehicleController& v = spawn(GetParam(), {sideways * 40, 0, 0});
        const Vec3 at = v.transform().position();
        TargetBox bay;
        bay.center = at + Vec3(sideways, 0, -(v.tuning.bodySize.z + 14));
        bay.halfExtents = {v.tuning.bodySize.x / 2 + 0.5f, 2.0f, v.tuning.bodySize.z / 2 + 0.6f};
        // Two points on the way keep the last 6 m parallel to the bay, so the sideways shift
        // happens between them. With a 4 m body the points lie 6, 12 and 18 m back.
        vehicle::Reverser reverser(v, {at + Vec3(0, 0, -6), bay.center + Vec3(0, 0, 6), bay.center}, bay);
        for (int i = 0; i < 60 * 60 && !reverser.parked(); ++i) {
            reverser.step();
            engine.step(1.0f / 60.0f);
        }
        EXPECT_TRUE(reverser.parked()) << sideways;
        EXPECT_TRUE(vehicle::standsInside(v, bay)) << sideways;
        // Two more seconds of stepping after parked() show that the reverser does not creep out
        // again.
        for (int i = 0; i < 120; ++i) {
            reverser.step();
            engine.step(1.0f / 60.0f);
        }
        EXPECT_TRUE(vehicle::standsInside(v, bay)) << "it stays";
        EXPECT_LT(v.speed, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReverserTest,
                         ::testing::Values(VehicleKind::Car, VehicleKind::Bus, VehicleKind::Truck));

class AutopilotStuckTest : public VehicleScene {};

TEST_F(AutopilotStuckTest, BacksOutWhenBlockedAndGivesUpAfterAFewTries) {
    VehicleController& car = spawn();
    GameObject* wall = GameObject::create("Wall");
    // The wall is 1 m deep, so its near face stands at z = 7.5, between the car and the bay.
    wall->transform().setPosition({0, 1.5f, 8});
    wall->addComponent<engine::BoxCollider>()->size = {20, 3, 1};
    TargetBox bay;
    bay.center = {0, 0, 25};
    vehicle::Autopilot pilot(car, {}, bay);
    EXPECT_TRUE(car.externalInput);
    float mostBackwards = 0.0f;
    for (int i = 0; i < 40 * 60 && !pilot.failed(); ++i) {
        pilot.step();
        engine.step(1.0f / 60.0f);
        // Backing gives a negative forward speed, so the minimum keeps the fastest retreat.
        mostBackwards = std::min(mostBackwards, car.forwardSpeed());
    }
    EXPECT_TRUE(pilot.failed());
    EXPECT_FALSE(pilot.parked());
    EXPECT_LT(mostBackwards, -1.0f);
    EXPECT_LT(car.transform().position().z, 8.0f);
}

TEST_F(AutopilotStuckTest, AFrozenClockEndsTheDriveAtTheTimeLimit) {
    VehicleController& car = spawn();
    engine.clock().timeScale = 0.0f;
    TargetBox bay;
    bay.center = {0, 0, 20};
    vehicle::AutopilotResult result = vehicle::driveToPark(engine, car, {}, bay, 2.0f);
    EXPECT_FALSE(result.parked);
    EXPECT_TRUE(result.failed);
    // No game time passed, so the 2 s limit cannot have been counted on the game clock.
    EXPECT_EQ(result.seconds, 0.0f);
    EXPECT_EQ(result.finalPosition, car.transform().position());
}

TEST(TargetBoxTest, ContainsPointsInItsTurnedFrame) {
    TargetBox box;
    box.center = {10, 0, 10};
    box.halfExtents = {1, 2, 3};
    box.yaw = 90.0f;  // its length now runs along world X
    // 2.9 m along X fits the half length of 3, and 0.9 m along Z the half width of 1. The next
    // point is 2.5 m along Z and would fit only if the yaw were ignored.
    EXPECT_TRUE(box.contains({12.9f, 0, 10.9f}));
    EXPECT_FALSE(box.contains({10, 0, 12.5f}));
    EXPECT_FALSE(box.contains({10, 2.5f, 10}));
    EXPECT_NEAR(box.toLocal({13, 0, 10}).z, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace vehicle_test
