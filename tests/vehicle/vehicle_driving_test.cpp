/*
 * Drives whole vehicles through simulated frames of 1/60 s and checks speed, gears, steering,
 * distance, stability and engine sound. Input goes in as keys or a pedal press and stays down
 * until it is released, so one press often spans several phases of a test. The speed field is in
 * km/h and has no sign, while forwardSpeed() turns negative in reverse; positions are in metres.
 * The handling and per-kind tests repeat such drives for car, bus and truck.
 */
#include "platform/engine/ui.h"
#include "platform/vehicle/control_button.h"
#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

using engine::Key;

class DrivingTest : public VehicleScene {
protected:
    /// Frames until `done` holds, at most `seconds`; returns the seconds it took, or a negative number.
    template <class Done>
    float runUntil(Done done, float seconds) {
        // The condition is tested before each step, so one that already holds returns 0, and one
        // first met after the third step returns 0.05. Callers that expect more than 0 therefore
        // reject both a timeout (-1) and a state that was there from the start.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return static_cast<float>(i) / 60.0f;
            engine.step(1.0f / 60.0f);
        }
        return -1.0f;
    }
};

TEST_F(DrivingTest, AcceleratesThroughTheGearsWithAShortPauseAtEachChange) {
    VehicleController& car = spawn();
    engine.input().pressKey(Key::Up);
    int changingFrames = 0, longestChange = 0, topGear = 1;
    for (int i = 0; i < 6 * 60; ++i) {
        engine.step(1.0f / 60.0f);
        // Resets as soon as a change ends, so longestChange is the longest single pause and not
        // the sum of them.
        changingFrames = car.gearChanging() ? changingFrames + 1 : 0;
        longestChange = std::max(longestChange, changingFrames);
        topGear = std::max(topGear, car.currentGear);
    }
    EXPECT_GT(car.speed, 45.0f);
    EXPECT_GE(topGear, 3);
    // 0.3 s of game time is 18 frames of 1/60 s.
    EXPECT_GE(longestChange, 16);
    EXPECT_LE(longestChange, 20);
    EXPECT_GT(car.transform().position().z, 30.0f);
    EXPECT_NEAR(car.transform().position().x, 0.0f, 0.05f);
}

TEST_F(DrivingTest, BrakesToAStandThenDrivesBackwardsWhileTheBrakeIsHeld) {
    VehicleController& car = spawn();
    holdKey(Key::Up, 2.5f);
    ASSERT_GT(car.speed, 25.0f);
    engine.input().pressKey(Key::Down);
    const float stopped = runUntil([&] { return car.speed < 1.0f; }, 4.0f);
    // The lower bound also catches a timeout, which returns -1.
    EXPECT_GT(stopped, 0.3f);
    EXPECT_LT(stopped, 2.0f);
    // The key is still down: once the vehicle stands, the same brake input selects gear -1 and
    // drives it backwards.
    run(3.0f);
    EXPECT_LT(car.forwardSpeed(), -3.0f);
    EXPECT_EQ(car.currentGear, -1);
    EXPECT_LE(car.speed, car.tuning.reverseTopSpeed + 1.0f);
    engine.input().releaseKey(Key::Down);
    EXPECT_GT(runUntil([&] { return car.speed < 0.5f; }, 8.0f), 0.0f);
    // The accelerator ends reverse once the vehicle stands.
    holdKey(Key::Up, 1.0f);
    EXPECT_GT(car.forwardSpeed(), 2.0f);
    EXPECT_GE(car.currentGear, 1);
}

TEST_F(DrivingTest, SteersTowardsTheKeyAndTheWheelsShowIt) {
    for (auto [key, sign] : {std::pair{Key::Right, 1.0f}, {Key::Left, -1.0f}}) {
        VehicleController& car = spawn(VehicleKind::Car, {sign * 50.0f, 0, 0});
        engine::Transform& t = car.transform();
        engine.input().pressKey(Key::Up);
        engine.input().pressKey(key);
        run(2.0f);
        engine.input().releaseKey(Key::Up);
        engine.input().releaseKey(key);
        // Multiplying by sign lets one check serve both directions: a yaw of 320 is -40 from
        // straight ahead, and times -1 gives 40 for the left turn.
        EXPECT_GT(engine::deltaAngle(0.0f, t.eulerAngles().y) * sign, 30.0f);
        EXPECT_GT((t.position().x - sign * 50.0f) * sign, 1.0f);
        // The front wheel is turned by the steering angle (its axle, whatever it has rolled, shows it).
        Vec3 axle = car.wheelVisuals[vehicle::kFrontLeft]->transform().localRotation() * engine::kRight;
        EXPECT_NEAR(glm::degrees(std::atan2(-axle.z, axle.x)), car.steeringAngle(), 0.5f);
        EXPECT_GT(std::abs(car.steeringAngle()), 10.0f);
        engine.destroy(&car.gameObject());
    }
}

TEST_F(DrivingTest, HandbrakeStopsAndControlsOffHoldsStillWhateverIsPressed) {
    VehicleController& car = spawn();
    holdKey(Key::Up, 2.0f);
    engine.input().pressKey(Key::Space);
    EXPECT_GT(runUntil([&] { return car.speed < 0.5f; }, 5.0f), 0.0f);
    engine.input().releaseKey(Key::Space);

    // Control is taken away when the vehicle has almost stopped, and the keys go down afterwards,
    // so movement from here on could only come from input getting through.
    car.controlEnabled = false;
    const Vec3 at = car.transform().position();
    engine.input().pressKey(Key::Up);
    engine.input().pressKey(Key::Left);
    run(3.0f);
    EXPECT_LT(glm::length(car.transform().position() - at), 0.01f);
    EXPECT_EQ(car.steeringAngle(), 0.0f);
}

TEST_F(DrivingTest, NothingMovesWhileTheGameIsFrozen) {
    VehicleController& car = spawn();
    holdKey(Key::Up, 1.5f);
    engine.input().pressKey(Key::Up);
    // Frames are still stepped at time scale 0, but no game time passes, so position and distance
    // must match exactly with the accelerator down.
    engine.clock().timeScale = 0.0f;
    const Vec3 at = car.transform().position();
    const float travelled = car.distanceTravelled;
    run(2.0f);
    EXPECT_EQ(car.transform().position(), at);
    EXPECT_EQ(car.distanceTravelled, travelled);
    engine.clock().timeScale = 1.0f;
    run(0.5f);
    // Over 2 m in half a second would take 16 m/s² from a standing start, so the vehicle must have
    // kept its speed through the freeze.
    EXPECT_GT(glm::distance(car.transform().position(), at), 2.0f);
}

TEST_F(DrivingTest, DistanceTravelledAddsUpTheWayDriven) {
    VehicleController& car = spawn();
    car.distanceTravelled = 0.0f;
    engine.input().pressKey(Key::Up);
    engine.input().pressKey(Key::Right);
    float path = 0.0f;
    Vec3 last = car.transform().position();
    for (int i = 0; i < 4 * 60; ++i) {
        engine.step(1.0f / 60.0f);
        // Steering bends the path, so the sum of the small steps is longer than the straight line
        // from the start; a counter that measured just that line would fall short.
        path += glm::length(car.transform().position() - last);
        last = car.transform().position();
    }
    EXPECT_GT(path, 15.0f);
    EXPECT_NEAR(car.distanceTravelled, path, path * 0.03f);
}

TEST_F(DrivingTest, TheReverseFlagSendsTheAcceleratorPedalBackwards) {
    VehicleController& car = spawn();
    GameObject* pedal = GameObject::create("Accelerator");
    car.controlButtons[vehicle::kAccelerator] = pedal->addComponent<vehicle::ControlButton>();
    level.reverse = true;
    engine::ui::pointerDown(*pedal);
    run(2.0f);
    // With the flag set, the pedal arrives as brake input, which drives a standing vehicle
    // backwards.
    EXPECT_EQ(car.brakeInput, 1.0f);
    EXPECT_EQ(car.throttleInput, 0.0f);
    EXPECT_LT(car.forwardSpeed(), -1.0f);

    engine::ui::pointerUp(*pedal);
    // The vehicle rolls out before the flag changes, because the accelerator first brakes a
    // vehicle that is still moving backwards.
    run(4.0f);
    level.reverse = false;
    engine::ui::pointerDown(*pedal);
    run(2.0f);
    EXPECT_EQ(car.throttleInput, 1.0f);
    EXPECT_GT(car.forwardSpeed(), 1.0f);
}

struct Handling {
    // Negative if 30 km/h was not reached in time; the comparisons in the test reject that.
    float secondsTo30 = 0;
    float turningCircle = 0;
};

class HandlingTest : public DrivingTest {
protected:
    /// Time from standing to 30 km/h, and the width of a full-lock circle at 12 km/h.
    Handling measure(VehicleKind kind) {
        VehicleController& v = spawn(kind, {static_cast<float>(kind) * 200.0f, 0, 0});
        Handling h;
        engine.input().pressKey(Key::Up);
        h.secondsTo30 = runUntil([&] { return v.speed >= 30.0f; }, 30.0f);
        engine.input().releaseKey(Key::Up);
        runUntil([&] { return v.speed <= 12.0f; }, 30.0f);
        engine.input().pressKey(Key::Right);
        float minX = 1e9f, maxX = -1e9f;
        for (int i = 0; i < 25 * 60; ++i) {
            // Tapping the accelerator on and off holds the speed near 12 km/h while the steering
            // stays at full lock.
            if (v.speed < 12.0f)
                engine.input().pressKey(Key::Up);
            else
                engine.input().releaseKey(Key::Up);
            engine.step(1.0f / 60.0f);
            // The remaining 15 s at 12 km/h cover about 50 m, more than one lap of a circle 13 m
            // wide (about 41 m), the widest allowed for the car.
            if (i < 10 * 60) continue;  // settle into the circle first
            minX = std::min(minX, v.transform().position().x);
            maxX = std::max(maxX, v.transform().position().x);
        }
        engine.input().releaseKey(Key::Up);
        engine.input().releaseKey(Key::Right);
        // Measured at the vehicle's origin, so the body's outer corners sweep a wider circle than
        // this.
        h.turningCircle = maxX - minX;
        engine.destroy(&v.gameObject());
        return h;
    }
};

TEST_F(HandlingTest, BusAndTruckAccelerateSlowerAndTurnWiderThanTheCar) {
    const Handling car = measure(VehicleKind::Car);
    EXPECT_GT(car.secondsTo30, 1.0f);
    EXPECT_LT(car.secondsTo30, 4.0f);
    EXPECT_GT(car.turningCircle, 6.0f);
    EXPECT_LT(car.turningCircle, 13.0f);
    for (VehicleKind heavy : {VehicleKind::Bus, VehicleKind::Truck}) {
        const Handling h = measure(heavy);
        EXPECT_GT(h.secondsTo30, car.secondsTo30 * 1.5f) << static_cast<int>(heavy);
        EXPECT_GT(h.turningCircle, car.turningCircle * 1.5f) << static_cast<int>(heavy);
    }
}

class EveryKindTest : public DrivingTest, public ::testing::WithParamInterface<VehicleKind> {};

TEST_P(EveryKindTest, AFullLockTurnAtTopSpeedDoesNotTipItOver) {
    VehicleController& v = spawn(GetParam());
    engine::Transform& t = v.transform();
    engine.input().pressKey(Key::Up);
    run(0.5f);
    // Sets top speed directly instead of waiting for the vehicle to reach it. Dividing by 3.6
    // turns km/h into m/s, so 90 would become 25.
    v.body()->setVelocity(t.forward() * (v.tuning.topSpeed / 3.6f));
    run(0.5f);
    ASSERT_GT(v.speed, v.tuning.topSpeed - 8.0f);
    engine.input().pressKey(Key::Right);
    float lowestUp = 1.0f;
    for (int i = 0; i < 5 * 60; ++i) {
        engine.step(1.0f / 60.0f);
        // The y part of the up vector is the cosine of the lean: 1 is upright, and the 0.95 limit
        // is about 18 degrees.
        lowestUp = std::min(lowestUp, t.up().y);
    }
    EXPECT_GT(lowestUp, 0.95f);
    EXPECT_GT(std::abs(engine::deltaAngle(0.0f, t.eulerAngles().y)), 60.0f);
}

TEST_P(EveryKindTest, StandingStillItNeitherCreepsNorJitters) {
    VehicleController& v = spawn(GetParam());
    engine::Transform& t = v.transform();
    for (bool controls : {false, true}) {
        v.controlEnabled = controls;
        // Two seconds let the springs settle, so that landing on them is not counted as jitter.
        run(2.0f);
        const Vec3 at = t.position();
        float low = at.y, high = at.y;
        for (int i = 0; i < 5 * 60; ++i) {
            engine.step(1.0f / 60.0f);
            low = std::min(low, t.position().y), high = std::max(high, t.position().y);
        }
        EXPECT_LT(glm::length(Vec3(t.position().x - at.x, 0, t.position().z - at.z)), 0.005f) << controls;
        EXPECT_LT(high - low, 0.002f) << controls;
        EXPECT_TRUE(v.body()->isSleeping()) << controls;
        EXPECT_NEAR(t.position().y, 0.0f, 0.02f);
    }
}

// The ground the body covers, wherever the vehicle stands and whichever way it faces.
TEST_P(EveryKindTest, TheFootprintIsTheBodysCornersOnTheGround) {
    VehicleController& v = spawn(GetParam(), {12, 0, -30});
    // A kinematic body is not moved by gravity or springs, so the corners can be compared with the
    // exact pose.
    v.body()->setKinematic(true);
    v.transform().setEulerAngles({0, 90, 0});
    const float w = v.tuning.bodySize.x / 2, l = v.tuning.bodySize.z / 2;
    const Vec3 at = v.transform().position();
    // Facing +X: the nose is at +X and the driver's left at +Z.
    const std::array<Vec3, 4> expected{at + Vec3(l, 0, w), at + Vec3(l, 0, -w), at + Vec3(-l, 0, -w),
                                       at + Vec3(-l, 0, w)};
    // The corners are compared index by index, so their order counts too: front left, front right,
    // rear right, rear left.
    const std::array<Vec3, 4> corners = v.footprint();
    for (size_t i = 0; i < corners.size(); ++i)
        EXPECT_LT(glm::distance(corners[i], expected[i]), 1e-4f) << "corner " << i;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest,
                         ::testing::Values(VehicleKind::Car, VehicleKind::Bus, VehicleKind::Truck));

TEST_F(DrivingTest, EngineHumFollowsTheRevsAndTheSoundSetting) {
    VehicleController& car = spawn();
    engine::AudioSource* hum = car.engineSound.get();
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->isPlaying());
    EXPECT_TRUE(hum->loop);
    const float idle = hum->pitch;
    EXPECT_NEAR(idle, 0.6f, 0.05f);
    holdKey(Key::Up, 1.2f);
    EXPECT_GT(hum->pitch, idle + 0.5f);
    car.setEngineSoundMuted(true);
    EXPECT_TRUE(car.engineSoundMuted());
    // Frames run while muted, to show that the sound's own updates leave the mute in place.
    // Unmuting is checked without a step and must take effect at once.
    run(0.1f);
    EXPECT_TRUE(hum->mute);
    car.setEngineSoundMuted(false);
    EXPECT_FALSE(hum->mute);
}

}  // namespace
}  // namespace vehicle_test
