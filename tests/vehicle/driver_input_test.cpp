/*
 * Checks how pedals, arrows, wheel, tilt and keyboard are merged into one set of throttle, brake,
 * steering and handbrake values. The fixture wires five on-screen buttons and a private keyboard
 * into DriverControls; the tests write button values directly and call readDriverInput, so no
 * frames need to run. The reverse flag sends the accelerator to the brake output, and steering has
 * an order of precedence among its sources. The last test covers readSteerKeys, which turns the
 * steering keys into held and pressed directions.
 */
#include "platform/vehicle/driver_input.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/vehicle/control_button.h"
#include "platform/vehicle/steering_wheel.h"

namespace vehicle_test {
namespace {

using vehicle::ControlButton;
using vehicle::DriverControls;
using vehicle::readDriverInput;

class DriverInputTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // Separate from the engine's own input, so a test decides alone which keys are down and when a
    // frame ends.
    engine::Input keys;
    std::array<ControlButton*, 5> buttons{};
    DriverControls controls;

    DriverInputTest() {
        engine::GameObject* panel = engine::GameObject::create("Pedals");
        for (auto*& b : buttons) b = panel->addComponent<ControlButton>();
        for (size_t i = 0; i < buttons.size(); ++i) controls.buttons[i] = buttons[i];
        controls.keys = &keys;
    }
};

struct Routing {
    bool reverse;
    bool gearChanging;
    float throttle;
    float brake;
};

class AcceleratorRouting : public DriverInputTest, public ::testing::WithParamInterface<Routing> {};

// The accelerator pedal at 0.8 by reverse flag and gearbox, with the keyboard's up key held as well: the key
// is an accelerator too, so the reverse flag backs with it.
TEST_P(AcceleratorRouting, FollowsTheReverseFlagAndTheGearbox) {
    const Routing& row = GetParam();
    keys.pressKey(engine::Key::W);
    buttons[vehicle::kAccelerator]->input = 0.8f;
    controls.reverseGear = row.reverse;
    controls.gearChanging = row.gearChanging;
    vehicle::DriverInput in = readDriverInput(controls);
    EXPECT_EQ(in.throttle, row.throttle);
    EXPECT_EQ(in.brake, row.brake);
    EXPECT_EQ(in.handbrake, 0.0f);
}

// A gear change cuts the throttle, as the second row shows, but not the brake output that the
// accelerator feeds in reverse, as the last row shows.
INSTANTIATE_TEST_SUITE_P(Table, AcceleratorRouting,
                         ::testing::Values(Routing{false, false, 1.0f,
                                                   0.0f},  // keyboard's full throttle wins
                                           Routing{false, true, 0.0f, 0.0f}, Routing{true, false, 0.0f, 1.0f},
                                           Routing{true, true, 0.0f, 1.0f}));

TEST_F(DriverInputTest, AcceleratorAloneFeedsThrottleOrBrake) {
    buttons[vehicle::kAccelerator]->input = 0.6f;
    EXPECT_EQ(readDriverInput(controls).throttle, 0.6f);
    EXPECT_EQ(readDriverInput(controls).brake, 0.0f);
    // The same pedal value moves over to the brake unscaled, and the throttle drops to 0.
    controls.reverseGear = true;
    EXPECT_EQ(readDriverInput(controls).throttle, 0.0f);
    EXPECT_EQ(readDriverInput(controls).brake, 0.6f);
}

TEST_F(DriverInputTest, TheOnScreenBrakePedalPullsTheHandbrakeFully) {
    // The pedal works as a switch, not by degrees: 0.1 still gives nothing, and 0.11 already gives
    // the full handbrake. The brake output stays at 0 throughout.
    for (auto [pedal, handbrake] : {std::pair{0.0f, 0.0f}, {0.1f, 0.0f}, {0.11f, 1.0f}, {0.5f, 1.0f}}) {
        buttons[vehicle::kBrake]->input = pedal;
        vehicle::DriverInput in = readDriverInput(controls);
        EXPECT_EQ(in.handbrake, handbrake) << "pedal " << pedal;
        EXPECT_EQ(in.brake, 0.0f);
    }
    // The brake pedal is let go first, as it would otherwise force the handbrake to 1 and hide the
    // 0.4, which passes through unchanged.
    buttons[vehicle::kBrake]->input = 0.0f;
    buttons[vehicle::kHandbrake]->input = 0.4f;
    EXPECT_EQ(readDriverInput(controls).handbrake, 0.4f);
}

TEST_F(DriverInputTest, SteeringComesFromTheSchemesSource) {
    engine::GameObject* wheelObject = engine::GameObject::create("Wheel");
    auto* wheel = wheelObject->addComponent<vehicle::SteeringWheel>();
    controls.wheel = wheel;
    controls.tilt = 0.25f;
    // All sources are given values at once, so each row shows which one is picked. With both flags
    // set the wheel's 0 wins over the tilt's 0.5, and with neither the arrows give 0.25 - 1 =
    // -0.75.
    buttons[vehicle::kSteerLeft]->input = 1.0f;
    buttons[vehicle::kSteerRight]->input = 0.25f;
    struct Row {
        bool wheel, tilt;
        float steer;
    };
    // A wheel at rest reads 0; tilt of a quarter g is half lock; the arrows give right minus left.
    for (Row row :
         {Row{true, false, 0.0f}, Row{true, true, 0.0f}, Row{false, true, 0.5f}, Row{false, false, -0.75f}}) {
        controls.steeringWheelInput = row.wheel;
        controls.tiltInput = row.tilt;
        EXPECT_FLOAT_EQ(readDriverInput(controls).steer, row.steer) << row.wheel << row.tilt;
    }
    // Both flags are still off from the last row, so without the key the result would be the
    // arrows' -0.75.
    controls.keySteer = 0.4f;
    EXPECT_EQ(readDriverInput(controls).steer, 0.4f) << "the keyboard's steering comes first";
}

TEST_F(DriverInputTest, KeyboardDrives) {
    keys.pressKey(engine::Key::Up);
    keys.pressKey(engine::Key::Space);
    // Steering by key arrives through this field; no steering key is down in `keys`.
    controls.keySteer = -1.0f;
    vehicle::DriverInput in = readDriverInput(controls);
    EXPECT_EQ(in.throttle, 1.0f);
    EXPECT_EQ(in.steer, -1.0f);
    EXPECT_EQ(in.handbrake, 1.0f);
    keys.releaseKey(engine::Key::Up);
    keys.pressKey(engine::Key::S);
    EXPECT_EQ(readDriverInput(controls).brake, 1.0f);
}

TEST(SteerKeys, HeldAndPressedDirections) {
    using engine::Key;
    struct Row {
        std::vector<Key> down, up;  // pressed this frame; of those, released again within it
        int held, pressed;
    };
    // A key tapped within one frame is no longer held but still counts as pressed, so a quick tap
    // is not lost. Right and left together cancel to 0.
    for (const Row& row :
         {Row{{Key::Right}, {}, 1, 1}, Row{{Key::A}, {}, -1, -1}, Row{{Key::Left}, {Key::Left}, 0, -1},
          Row{{Key::D, Key::Left}, {}, 0, 0}, Row{{}, {}, 0, 0}}) {
        engine::Input keys;
        for (Key k : row.down) keys.pressKey(k);
        for (Key k : row.up) keys.releaseKey(k);
        vehicle::SteerKeys read = vehicle::readSteerKeys(keys);
        EXPECT_EQ(read.held, row.held) << row.down.size();
        EXPECT_EQ(read.pressed, row.pressed) << row.down.size();
    }
    // Held from an earlier frame: no longer a press.
    engine::Input keys;
    keys.pressKey(Key::Right);
    // Ending the frame clears the press but not the hold, as the key has not been released.
    keys.endFrame();
    EXPECT_EQ(vehicle::readSteerKeys(keys).held, 1);
    EXPECT_EQ(vehicle::readSteerKeys(keys).pressed, 0);
}

}  // namespace
}  // namespace vehicle_test
