/*
 * Presses and releases an on-screen pedal through UI pointer events and follows its `input` frame
 * by frame. The value ramps between 0 and 1 at 3 per second of game time, and a press counts only
 * when the level is ready to go.
 */
#include "platform/vehicle/control_button.h"

#include "platform/engine/ui.h"
#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

class ControlButtonTest : public VehicleScene {
protected:
    GameObject* object = GameObject::create("Accelerator");
    vehicle::ControlButton& button = *object->addComponent<vehicle::ControlButton>();

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.step(1.0f / 60.0f);
    }
};

TEST_F(ControlButtonTest, PressesBeforeTheEngineStartAreIgnored) {
    level.readyToGo = false;
    engine::ui::pointerDown(*object);
    frames(30);
    EXPECT_FALSE(button.pressing);
    EXPECT_FALSE(button.isBtnPressingOK);
    EXPECT_EQ(button.input, 0.0f);
}

TEST_F(ControlButtonTest, ClimbsToOneInAThirdOfASecondAndFallsBackAsFast) {
    frames(1);
    engine::ui::pointerDown(*object);
    EXPECT_TRUE(button.pressing);
    EXPECT_TRUE(button.isBtnPressingOK);
    frames(10);
    // Ten frames are a sixth of a second, which at 3 per second gives 0.5.
    EXPECT_NEAR(button.input, 0.5f, 1e-4f);
    frames(9);
    // 19 frames reach only 0.95; the twentieth completes the climb, and the value then stays at 1.
    EXPECT_LT(button.input, 1.0f);
    frames(1);
    EXPECT_EQ(button.input, 1.0f);
    frames(30);
    EXPECT_EQ(button.input, 1.0f);

    engine::ui::pointerUp(*object);
    EXPECT_FALSE(button.pressing);
    EXPECT_FALSE(button.isBtnPressingOK);
    frames(10);
    EXPECT_NEAR(button.input, 0.5f, 1e-4f);
    frames(10);
    EXPECT_EQ(button.input, 0.0f);
}

TEST_F(ControlButtonTest, RampsInGameTime) {
    engine::ui::pointerDown(*object);
    engine.clock().timeScale = 0.0f;
    frames(30);
    EXPECT_EQ(button.input, 0.0f);
    engine.clock().timeScale = 0.5f;
    // At half speed 20 frames hold a sixth of a second of game time, hence 0.5 again.
    frames(20);
    EXPECT_NEAR(button.input, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace vehicle_test
