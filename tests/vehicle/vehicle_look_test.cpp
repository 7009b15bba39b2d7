/*
 * Checks what can be seen of a vehicle in each body style: turning wheels, lamps, paint and body
 * shape. The driving tests build the vehicle through spawnStyle() and press keys, then compare the
 * visible parts with the controller's own figures. The free functions split a wheel's rotation
 * into steering and rolling, so that each can be checked by itself.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/mesh_renderer.h"
#include "platform/vehicle/vehicle_lamps.h"
#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

using engine::Key;
using engine::Shape;
using vehicle::BodyStyle;

struct StyleCase {
    BodyStyle style;
    Shape body;
    /// A part only this style has, or empty.
    const char* ownPart;
};

// Lets gtest print the style's name in failure messages instead of the raw bytes of the struct.
void PrintTo(const StyleCase& c, std::ostream* out) {
    *out << vehicle::styleName(c.style);
}

class VehicleLookTest : public VehicleScene, public ::testing::WithParamInterface<StyleCase> {
protected:
    VehicleController& spawnStyle() {
        GameObject* root = vehicle::buildVehicle(nullptr, GetParam().style, kPaint);
        auto& controller = *root->getComponent<VehicleController>();
        // The vehicle gets a second to settle on its wheels before the controls are switched on.
        run(1.0f);
        controller.controlEnabled = true;
        return controller;
    }
    static engine::Quat wheelTurn(const VehicleController& car, size_t wheel) {
        return car.wheelVisuals[wheel]->transform().localRotation();
    }
    // Compared exactly in the paint test, so it must differ from the colour of the other parts.
    static constexpr engine::Color kPaint{0.1f, 0.7f, 0.3f, 1};
};

// Degrees the wheel is steered, read off its axle, which rolling does not move.
float steeredDegrees(engine::Quat turn) {
    Vec3 axle = turn * engine::kRight;
    // Steering by an angle a moves the right axis to (cos a, 0, -sin a), hence the minus sign: at
    // 30 degrees the axle is (0.87, 0, -0.5) and the result is 30 again.
    return glm::degrees(std::atan2(-axle.z, axle.x));
}

// The part of a wheel's turn that is rolling about its axle, with the steering taken off.
engine::Quat rollingOf(engine::Quat turn) {
    // The wheel's turn is steering applied after rolling, so the inverse steering has to be
    // multiplied from the left.
    return glm::inverse(glm::angleAxis(glm::radians(steeredDegrees(turn)), engine::kUp)) * turn;
}

// Radians rolled about the axle from one turn to the next (a small step).
float rolledBetween(engine::Quat before, engine::Quat after) {
    engine::Quat step = glm::inverse(rollingOf(before)) * rollingOf(after);
    // A quaternion and its negative are the same rotation; a positive w picks the short way round,
    // without which a small step could read as nearly a full turn.
    if (step.w < 0) step = -step;
    // For a roll about the axle, x is the sine of half the angle: 0.2 rad gives about 0.0998 and
    // comes back as 0.2. The clamp keeps a rounding error just above 1 from turning asin into NaN.
    return 2.0f * std::asin(std::clamp(step.x, -1.0f, 1.0f));
}

TEST_P(VehicleLookTest, WheelsRollWithTheRoadAndTheFrontOnesSteer) {
    VehicleController& car = spawnStyle();
    engine.input().pressKey(Key::Up);
    run(1.0f);
    engine.input().pressKey(Key::Right);
    std::array<float, vehicle::kWheelCount> rolled{};
    const float startDistance = car.distanceTravelled;
    for (int frame = 0; frame < 90; ++frame) {
        // Rolling is added up frame by frame, because comparing the first and last rotation would
        // lose whole turns.
        std::array<engine::Quat, vehicle::kWheelCount> before{};
        for (size_t w = 0; w < vehicle::kWheelCount; ++w) before[w] = wheelTurn(car, w);
        engine.step(1.0f / 60.0f);
        for (size_t w = 0; w < vehicle::kWheelCount; ++w)
            rolled[w] += rolledBetween(before[w], wheelTurn(car, w));
    }
    // In a curve the outer wheels travel further than the body and the inner ones less, so the
    // rolling check allows 15%. With 10 m driven and a radius of 0.35 m, about 28.6 rad are
    // expected, give or take 4.3.
    const float driven = car.distanceTravelled - startDistance;
    ASSERT_GT(driven, 3.0f);
    EXPECT_GT(car.steeringAngle(), 5.0f);
    for (size_t w = 0; w < vehicle::kWheelCount; ++w) {
        SCOPED_TRACE("wheel " + std::to_string(w));
        const bool front = w == vehicle::kFrontLeft || w == vehicle::kFrontRight;
        EXPECT_NEAR(steeredDegrees(wheelTurn(car, w)), front ? car.steeringAngle() : 0.0f, 0.5f);
        // Rolling without slip turns a wheel by the distance over its radius.
        EXPECT_NEAR(rolled[w], driven / car.tuning.wheelRadius, 0.15f * driven / car.tuning.wheelRadius);
        // The wheel rides on its spring below the body, where the physics puts it.
        Vec3 centre = car.wheelVisuals[w]->transform().localPosition();
        EXPECT_NEAR(centre.y, car.tuning.wheelRadius, 0.15f);
        // Even wheel indices are on the left, where x is negative.
        EXPECT_GT(centre.x * (w % 2 == 0 ? -1.0f : 1.0f), 0.0f) << "left wheels on the left";
    }
}

TEST_P(VehicleLookTest, BrakeLampsBrightenWhileBrakingAndReverseLampsLightInReverse) {
    VehicleController& car = spawnStyle();
    auto* lamps = car.getComponent<vehicle::VehicleLamps>();
    ASSERT_NE(lamps, nullptr);
    holdKey(Key::Up, 1.5f);
    run(0.1f);
    EXPECT_EQ(lamps->brakeLamps->color, vehicle::lamp_colors::brakeOff) << "rolling";
    engine.input().pressKey(Key::Down);
    // Short enough that the vehicle is still rolling forwards, so the key means braking and not
    // yet reverse.
    run(0.2f);
    EXPECT_EQ(lamps->brakeLamps->color, vehicle::lamp_colors::brakeOn) << "braking";
    EXPECT_FALSE(lamps->reverseLamps->emissive);
    // Held on at a stand, the brake pedal drives backwards: reverse lamps on, brake lamps off.
    run(4.0f);
    ASSERT_TRUE(car.reversing());
    EXPECT_EQ(lamps->brakeLamps->color, vehicle::lamp_colors::brakeOff);
    EXPECT_TRUE(lamps->reverseLamps->emissive);
    EXPECT_EQ(lamps->reverseLamps->color, vehicle::lamp_colors::reverseOn);
    engine.input().releaseKey(Key::Down);
    engine.input().pressKey(Key::Up);
    // The vehicle is still moving backwards this soon after the keys are swapped, so the
    // accelerator acts as a brake.
    run(0.2f);
    EXPECT_EQ(lamps->brakeLamps->color, vehicle::lamp_colors::brakeOn) << "the accelerator brakes in reverse";
}

TEST_P(VehicleLookTest, ThePaintColoursTheBodyAloneAndEachStyleHasItsOwnShape) {
    GameObject* root = vehicle::buildVehicle(nullptr, GetParam().style, kPaint);
    EXPECT_EQ(root->name(), vehicle::styleName(GetParam().style));
    // The vehicle is all that is drawn in this scene.
    std::vector<std::string> painted;
    bool hasOwnPart = false;
    for (auto* renderer : engine.findObjectsOfType<engine::MeshRenderer>(true)) {
        if (renderer->material->color == kPaint) painted.push_back(renderer->gameObject().name());
        // Stays false for a style without a part of its own, which the last check expects.
        hasOwnPart |= GetParam().ownPart && renderer->gameObject().name() == GetParam().ownPart;
    }
    // Comparing the whole list fails both when another part takes the paint and when the body
    // misses it.
    ASSERT_EQ(painted, std::vector<std::string>{"Body"});
    EXPECT_EQ(root->findChild("Body")->getComponent<engine::MeshRenderer>()->shape, GetParam().body);
    EXPECT_EQ(hasOwnPart, GetParam().ownPart != nullptr);
}

// Car and Taxi share a body shape, so the sign is what tells them apart. The style names become
// test names, which gtest requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(EveryVehicle, VehicleLookTest,
                         ::testing::Values(StyleCase{BodyStyle::Car, Shape::SedanBody, nullptr},
                                           StyleCase{BodyStyle::Bus, Shape::BusBody, nullptr},
                                           StyleCase{BodyStyle::Truck, Shape::TruckBody, "Cargo"},
                                           StyleCase{BodyStyle::Coupe, Shape::CoupeBody, nullptr},
                                           StyleCase{BodyStyle::Taxi, Shape::SedanBody, "TaxiSign"},
                                           StyleCase{BodyStyle::Hatchback, Shape::HatchbackBody, nullptr}),
                         [](const auto& info) { return std::string(vehicle::styleName(info.param.style)); });

}  // namespace
}  // namespace vehicle_test
