/*
 * Checks when a car counts as parked by placing it at a chosen spot and speed in a real level,
 * letting the engine run, then comparing the bay fit, the line colour and the completion panel.
 * The fixture loads the level with the engine on and the belt fastened, so position and speed are
 * what tells the tests apart. Completion needs a car wholly inside and a moment at rest; the tests
 * try nose in at rest, wholly in at speed, and both conditions together.
 */
#include <gtest/gtest.h>

#include "game/data/preference_keys.h"
#include "game/level/parking_destination.h"
#include "platform/engine/rigidbody.h"
#include "platform/vehicle/vehicle_controller.h"
#include "tests/scenes/level_session.h"

namespace {

using engine::Vec3;
using game::rules::BayFit;

// Level 1's bay: 4.8 m across and 7.5 m along, its middle at (-70, 0), entered heading -X from the spawn.
constexpr float kBayMiddle = -70.0f, kBayMouth = -66.25f;

class ParkingCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before the level loads. Completing level 0 raises it from 1 to 2, which the last
        // test reads as proof of completion.
        s.prefs().setInt(game::keys::LevelNum, 1);
        s.startLevel(1, game::NormalMode, 0, 0);
        s.run("call LevelManager.startEngineButton\ncall LevelManager.SeatBeltButton\nframes 2\n");
        goal = s.engine().findObjectOfType<game::ParkingDestination>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // both pointers unchecked.
        ASSERT_NE(goal, nullptr);
        ASSERT_TRUE(goal->bayLines);
        car = s.manager().PlayerSrObj.get();
        ASSERT_NE(car, nullptr);
    }

    /// Puts the car on the bay's middle line with its middle at `x`, heading into the bay at `kmh`.
    void place(float x, float kmh) {
        const Vec3 at = car->transform().position();
        car->transform().setPosition({x, at.y, 0});
        car->transform().setEulerAngles({0, 270, 0});
        // Yaw 270 faces -X, so the speed is negative as well: 35 km/h becomes -35 / 3.6, about
        // -9.72 m/s.
        car->body()->setVelocity({-kmh / 3.6f, 0, 0});
        // Spin left from an earlier frame would turn the car off the middle line.
        car->body()->setAngularVelocity({0, 0, 0});
    }

    bool completed() { return s.run("active LevelCompletePanel\n") == "active LevelCompletePanel yes\n"; }
    bool markerShown() { return s.run("active Finish01\n") == "active Finish01 yes\n"; }
    engine::Color lines() const { return goal->bayLines->color; }

    scenetest::LevelSession s{1.0f / 60.0f};
    game::ParkingDestination* goal = nullptr;
    vehicle::VehicleController* car = nullptr;
};

TEST_F(ParkingCheck, ANoseInTouchDoesNotComplete) {
    // The nose 1.5 m over the line, the rest of the car outside.
    place(kBayMouth + car->tuning.bodySize.z / 2 - 1.5f, 0.0f);
    // Far longer than the settling time the last test allows, so completion by waiting alone would
    // show up here.
    s.run("seconds 3\n");
    EXPECT_EQ(goal->bayFit(), BayFit::PartlyIn);
    EXPECT_EQ(s.run("get ParkingDestination.bayFit\n"), "get ParkingDestination.bayFit partly in\n");
    EXPECT_FALSE(completed());
    EXPECT_EQ(lines().g, 0.92156863f) << "yellow while partly in";
    EXPECT_EQ(lines().b, 0.015686275f);
    EXPECT_FALSE(markerShown()) << "the marker above the bay gives way to the lines";
}

TEST_F(ParkingCheck, DrivingThroughAt35KmhDoesNotComplete) {
    place(kBayMouth + 15.0f, 35.0f);
    EXPECT_EQ(goal->bayFit(), BayFit::Out);
    EXPECT_TRUE(markerShown());
    bool wasIn = false, greenWhileIn = false;
    // Held at 35 km/h until the whole car is out beyond the bay.
    while (car->transform().position().x > kBayMiddle - 3.75f - car->tuning.bodySize.z) {
        // Keeps x but renews speed and heading, undoing whatever the last frame took off. At 60
        // frames a second a step is about 0.16 m, so the 7.5 m bay is sampled many times.
        place(car->transform().position().x, 35.0f);
        s.run("frames 1\n");
        if (goal->bayFit() == BayFit::FullyIn) {
            wasIn = true;
            greenWhileIn = lines().g > 0.9f && lines().r < 0.5f;
        }
        ASSERT_FALSE(completed());
    }
    EXPECT_TRUE(wasIn) << "the car passed wholly inside the lines";
    EXPECT_TRUE(greenWhileIn);
    EXPECT_EQ(goal->bayFit(), BayFit::Out);
    EXPECT_EQ(lines().r, 0.95f) << "white again once out";
    EXPECT_TRUE(markerShown()) << "the marker shows the way back in";
}

TEST_F(ParkingCheck, StoppingWhollyInsideCompletesAfterAMoment) {
    place(kBayMiddle, 0.0f);
    s.run("seconds 0.3\n");
    EXPECT_EQ(goal->bayFit(), BayFit::FullyIn);
    EXPECT_FALSE(completed()) << "not before it has stood still for a moment";
    EXPECT_GT(lines().g, 0.9f);
    EXPECT_LT(lines().r, 0.5f) << "green while settling";
    // The settling time is bracketed: 0.3 s must be too short and 0.7 s in all must be enough.
    s.run("seconds 0.4\n");
    EXPECT_TRUE(completed());
    EXPECT_NE(s.run("log\n").find("log Level Completed\n"), std::string::npos);
    EXPECT_EQ(s.prefs().getInt(game::keys::LevelNum), 2) << "the completion steps ran";
}

}  // namespace
