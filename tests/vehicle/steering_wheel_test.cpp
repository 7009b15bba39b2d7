/*
 * Turns the on-screen steering wheel with a single finger, number 3, and checks its angle, its
 * value and what the vehicle receives. The finger moves between points on the rim, 90 units from
 * the wheel's centre at (200, 200), with one frame stepped after each move.
 */
#include "platform/vehicle/steering_wheel.h"

#include "platform/engine/ui.h"
#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

using engine::Vec2;

class SteeringWheelTest : public VehicleScene {
protected:
    SteeringWheelTest() {
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        object = GameObject::create("Wheel", canvas);
        auto* rect = object->addComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->position = {200, 200};
        rect->size = {200, 200};
        object->addComponent<engine::Image>();
        wheel = object->addComponent<vehicle::SteeringWheel>();
    }
    /// Finger down on the wheel's rim at its top, pressing the wheel.
    void grab() {
        // The touch carries the finger's position, while pointerDown presses the wheel itself.
        engine.input().touchBegin(3, {200, 290});
        engine::ui::pointerDown(*object);
        engine.step(1.0f / 60.0f);
    }
    // Keep moves well under half a turn: a jump of 180 degrees could be read as either direction.
    void moveFinger(Vec2 to) {
        engine.input().touchMove(3, to);
        engine.step(1.0f / 60.0f);
    }
    GameObject* object = nullptr;
    vehicle::SteeringWheel* wheel = nullptr;
};

TEST_F(SteeringWheelTest, DraggingTheRimTurnsItAndLettingGoCentresIt) {
    grab();
    EXPECT_TRUE(wheel->touched());
    moveFinger({290, 200});  // a quarter turn clockwise
    EXPECT_NEAR(wheel->angle(), 90.0f, 0.01f);
    EXPECT_NEAR(wheel->value(), 90.0f / 270.0f, 1e-4f);
    // Positive z turns anticlockwise, so clockwise is negative; deltaAngle also makes 270 read as
    // -90.
    EXPECT_NEAR(engine::deltaAngle(0, object->transform().localEulerAngles().z), -90.0f, 0.01f);
    // Four quarter turns make 360 degrees, past the 270 of full lock, so the value stops at 1.
    moveFinger({200, 110});
    moveFinger({110, 200});
    moveFinger({200, 290});  // a full turn is more than full lock
    EXPECT_EQ(wheel->value(), 1.0f);

    engine.input().touchEnd(3);
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(wheel->touched());
    run(0.2f);
    EXPECT_LT(wheel->value(), 1.0f);
    run(0.5f);
    EXPECT_EQ(wheel->value(), 0.0f);
}

TEST_F(SteeringWheelTest, TurnsLeftAndTellsTheVehicleItIsHeld) {
    VehicleController& car = spawn();
    car.steeringWheel = wheel;
    grab();
    moveFinger({110, 200});
    EXPECT_NEAR(wheel->value(), -1.0f / 3.0f, 1e-3f);
    // A finger held still keeps the wheel turned, and the vehicle's steering settles on the same
    // third of full lock.
    run(0.5f);
    EXPECT_TRUE(car.steeringWheelTouched);
    EXPECT_NEAR(car.steerInput, -1.0f / 3.0f, 1e-3f);
    engine::ui::pointerUp(*object);
    run(0.1f);
    EXPECT_FALSE(car.steeringWheelTouched);
}

}  // namespace
}  // namespace vehicle_test
