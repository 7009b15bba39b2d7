/*
 * Checks keyboard steering first alone, then inside a driven vehicle. The plain tests call step()
 * by hand with the held direction, the direction pressed in that frame and the frame time, then
 * read value(), which runs from -1 at full left to 1 at full right. The scene tests press keys on
 * the engine's input instead and look at what reaches the front wheels and the on-screen wheel.
 */
#include "platform/vehicle/keyboard_steering.h"

#include <gtest/gtest.h>

#include "platform/engine/ui.h"
#include "platform/vehicle/steering_wheel.h"
#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

using vehicle::KeyboardSteering;
constexpr float kFrame = 1.0f / 60.0f;

/// Steps `seconds` of frames holding `held`; the first frame also carries `pressed`.
void frames(KeyboardSteering& s, float seconds, int held, int pressed = 0) {
    // Rounding matters: 0.1 s divided by a frame may land just under 6, and truncating would then
    // drop a frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i)
        s.step(held, i == 0 ? pressed : 0, kFrame);
}

TEST(KeyboardSteeringTest, ATapTurnsTheWheelVisiblyThenItCentres) {
    KeyboardSteering s;
    s.step(0, 1, kFrame);  // down and up again within one frame
    float most = s.value();
    // The peak is tracked over 0.2 s because the value at any one frame says little about a nudge
    // that rises and falls.
    for (int i = 0; i < 12; ++i) s.step(0, 0, kFrame), most = std::max(most, s.value());
    EXPECT_GT(most, 0.15f);
    EXPECT_LT(most, 0.3f) << "a tap is a nudge, not a swerve";
    frames(s, 0.2f, 0);
    EXPECT_EQ(s.value(), 0.0f);
}

TEST(KeyboardSteeringTest, TheRateEasesInAndSpeedsUpWithTheHold) {
    KeyboardSteering s;
    frames(s, 0.1f, -1, -1);
    const float first = -s.value();
    frames(s, 0.2f, -1);
    const float before = -s.value();
    frames(s, 0.1f, -1);
    // The turn gained between 0.3 s and 0.4 s of holding, sampled before full lock can cut it
    // short.
    const float later = -s.value() - before;
    EXPECT_GT(first, 0.1f);
    EXPECT_GT(later, first * 1.5f) << "the same tenth of a second turns more after a longer hold";
    frames(s, 0.3f, -1);
    EXPECT_EQ(s.value(), -1.0f);
    frames(s, 1.0f, -1);
    EXPECT_EQ(s.value(), -1.0f) << "full lock holds";
}

TEST(KeyboardSteeringTest, ReleasingCentresAndTheOtherKeyComesBackFast) {
    struct Row {
        int held;
        float seconds;
        float atMost;  // |value| after that long, from full right lock
    };
    // From lock, 12 frames without a key leave at most 0.41, 20 frames leave exactly 0, and 9
    // frames of the opposite key leave at most 0.35 on either side.
    for (Row row : {Row{0, 0.2f, 0.41f}, Row{0, 0.34f, 0.0f}, Row{-1, 0.15f, 0.35f}}) {
        KeyboardSteering s;
        frames(s, 1.0f, 1, 1);
        ASSERT_EQ(s.value(), 1.0f);
        frames(s, row.seconds, row.held, row.held);
        EXPECT_LE(std::abs(s.value()), row.atMost) << row.held << " " << row.seconds;
    }
}

class KeyboardSteeringVehicle : public VehicleScene {};

// The key goes down and up between two frames: the front wheels and the on-screen wheel still turn.
TEST_F(KeyboardSteeringVehicle, AKeyTapShorterThanAStepTurnsTheWheels) {
    VehicleController& car = spawn();
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    car.steeringWheel = GameObject::create("Wheel", canvas)->addComponent<vehicle::SteeringWheel>();
    // Both events come before the next step, so no frame ever sees the key held, just that it was
    // pressed.
    engine.input().pressKey(engine::Key::Right);
    engine.input().releaseKey(engine::Key::Right);
    float front = 0.0f, wheel = 0.0f;
    for (int i = 0; i < 12; ++i) {
        engine.step(kFrame);
        front = std::max(front, car.steeringAngle());
        wheel = std::max(wheel, car.steeringWheel->angle());
    }
    EXPECT_GT(front, 4.0f);
    EXPECT_GT(wheel, 40.0f);
    run(0.5f);
    EXPECT_EQ(car.steeringAngle(), 0.0f);
    EXPECT_EQ(car.steeringWheel->angle(), 0.0f);
}

TEST_F(KeyboardSteeringVehicle, TheOnScreenWheelTurnsWithTheKeysAndOnlyWhenTheDriverMayDrive) {
    VehicleController& car = spawn();
    car.steeringWheel = GameObject::create("Wheel")->addComponent<vehicle::SteeringWheel>();
    engine.input().pressKey(engine::Key::Left);
    run(1.0f);
    EXPECT_FLOAT_EQ(car.steeringWheel->value(), -1.0f);
    EXPECT_FLOAT_EQ(car.steeringWheel->value(), car.keyboardSteering());
    EXPECT_NEAR(car.steeringAngle(), -car.steeringLockNow(), 0.5f);
    // Each flag is flipped away from its driving state and back again, so the second is tried with
    // the first restored. The Left key stays down throughout, and steering must return without a
    // new press.
    for (bool* off : {&car.controlEnabled, &car.externalInput}) {
        *off = !*off;
        run(0.5f);
        EXPECT_EQ(car.keyboardSteering(), 0.0f);
        EXPECT_EQ(car.steeringWheel->angle(), 0.0f);
        *off = !*off;
        run(1.0f);
        EXPECT_FLOAT_EQ(car.keyboardSteering(), -1.0f);
    }
}

}  // namespace
}  // namespace vehicle_test
