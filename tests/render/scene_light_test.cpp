/*
 * Checks the values the renderer gets for its lights: sky and sun colours, the sun's matrix, the
 * point its box is centred on, and the set of nearby lamps. The first three tests hand plain
 * values to free functions and run without an engine. The lamp test uses a fixture that places
 * real lamps in a scene, steps one frame and then asks for the nearest ones.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/point_light.h"
#include "platform/engine/scene_builder.h"
#include "platform/render/scene_light.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;

// Night is held to shares of the lighting under a white sky, so the day colours can be retuned
// without touching the cases. Daylight comes out as a switch here: the orange sky 0xf29e6d still
// gives exactly 1, the dark blue 0x0d1430 exactly 0.
TEST(SceneLighting, ADarkSkyIsLitByTheMoonAndLittleAmbientLight) {
    struct Case {
        Color sky;
        bool night;
    } cases[] = {{Color::hex(0x87b6e0), false},
                 {Color::hex(0xf29e6d), false},
                 {Color::hex(0xf4d9a0), false},
                 {Color::hex(0x0d1430), true},
                 {Color::hex(0x000000), true}};
    const render::SceneLighting day = render::sceneLighting(Color::hex(0xffffff));
    for (const Case& c : cases) {
        render::SceneLighting light = render::sceneLighting(c.sky);
        EXPECT_EQ(light.daylight, c.night ? 0.0f : 1.0f);
        if (c.night) {
            EXPECT_LT(light.sunColor.r, day.sunColor.r * 0.3f);
            EXPECT_LT(light.skyAmbient.g, day.skyAmbient.g * 0.5f);
        } else {
            EXPECT_EQ(light.sunColor, day.sunColor);
        }
    }
}

// The shadow cache keeps its map while the sun's matrix stays the same to the last bit, so a focus that
// drives a little within a step must give the very same matrix, and one that drives a step further a new one;
// the focus always stays near the middle of the box and of its depth.
TEST(SunViewProjection, StaysTheSameWithinAStepAndFollowsTheFocusAcrossSteps) {
    constexpr float kRange = 35.0f;
    constexpr int kMapSize = 1024;
    // Comes to 70 / 1024 * 64 = 4.375: a texel of the 70-wide box covers about 0.068, and a step
    // is 64 texels. If sunViewProjection takes larger steps, this must follow, or a move of two
    // steps may no longer change the matrix.
    const float step = 2.0f * kRange / kMapSize * 64.0f;
    const Vec3 start{12.3f, 0.4f, -40.7f};
    const glm::mat4 first = render::sunViewProjection(start, kRange, kMapSize);
    // Compares bytes rather than values, so even 0.0 against -0.0 counts as a change.
    auto same = [&](const glm::mat4& m) { return std::memcmp(&m, &first, sizeof m) == 0; };
    struct Case {
        const char* move;
        Vec3 by;
        bool changes;
    } cases[] = {{"still", {0, 0, 0}, false},
                 {"a few centimetres along the road", {0.03f, 0, 0.05f}, false},
                 {"a few centimetres up", {0, 0.04f, 0}, false},
                 {"two steps ahead", {0, 0, 2.0f * step}, true},
                 {"two steps to the side", {2.0f * step, 0, 0}, true},
                 {"two steps down the light", render::kSunDirection * (2.0f * step), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        const glm::mat4 moved = render::sunViewProjection(start + c.by, kRange, kMapSize);
        EXPECT_EQ(!same(moved), c.changes);
        const glm::vec4 focus = moved * glm::vec4(start + c.by, 1.0f);
        // In clip space a step is 4.375 / 35 = 0.125 from the middle. The coordinates are read
        // without dividing by w, which fits a projection that leaves w at 1.
        EXPECT_LT(std::abs(focus.x), step / kRange) << "within a step of the box's middle";
        EXPECT_LT(std::abs(focus.y), step / kRange);
        EXPECT_NEAR(focus.z, 0.0f, 0.1f) << "halfway down the light's depth";
    }
}

// The sun's box is centred where the view meets the ground, within a range of distances along the view; a
// view that does not meet the ground keeps the box a little under half its range ahead.
TEST(SunFocus, IsWhereTheViewMeetsTheGroundWithinItsRange) {
    constexpr float kRange = 35.0f;
    const float ahead = kRange * 0.45f;
    struct Case {
        const char* view;
        Vec3 position, lookAt;
        // Expected distance from the camera to the focus. The chase camera meets the ground about
        // 12.3 ahead and is pushed out to 35 * 0.45 = 15.75. The far limit depends on height: from
        // 20 up, ground 201 away is cut to 40, while from 2 up, ground 200 away gives 15.75. From
        // 300 up, 424 is cut to 120.
        float along;
    } cases[] = {
        {"high and looking down at a car", {45, 60, 45}, {0, 0, 0}, glm::length(Vec3(45, 60, 45))},
        {"high and looking down the other way", {-30, 50, 20}, {10, 0, -5}, glm::length(Vec3(40, 50, 25))},
        {"a chase camera behind a car", {0, 2.5f, -6}, {0, 1.25f, 0}, ahead},
        {"low and looking along the ground", {0, 2, 0}, {0, 0, 200}, ahead},
        {"looking up", {0, 3, 0}, {0, 20, 30}, ahead},
        {"looking level", {0, 30, 0}, {0, 30, 30}, ahead},
        {"below the ground", {0, -5, 0}, {0, -20, 10}, ahead},
        {"a rooftop, the ground far ahead", {0, 20, 0}, {0, 0, 200}, 40.0f},
        {"very high, the ground very far", {0, 300, 0}, {0, 0, 300}, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        render::CameraView view;
        view.position = c.position;
        view.forward = glm::normalize(c.lookAt - c.position);
        const Vec3 focus = render::sunFocus(view, kRange);
        EXPECT_NEAR(glm::distance(focus, c.position), c.along, 0.01f);
        // Distance alone would also accept a point behind or beside the camera; a cosine within
        // 1e-4 of 1 keeps the focus within about 0.8 degrees of the view.
        EXPECT_NEAR(glm::dot(glm::normalize(focus - c.position), view.forward), 1.0f, 1e-4f)
            << "along the view";
    }
}

class NearestLampsTest : public testkit::EngineTest {
protected:
    // The default range of 10 is what the test below reads back as 1 / 10² = 0.01, so the two
    // change together.
    engine::PointLight* lamp(Vec3 at, float range = 10.0f) {
        auto* light = engine::build::empty("Lamp", nullptr, at)->addComponent<engine::PointLight>();
        light->range = range;
        return light;
    }
};

TEST_F(NearestLampsTest, KeepsTheNearestActiveLampsThatReachTheFocus) {
    lamp({30, 0, 0});
    lamp({5, 0, 0})->intensity = 2.0f;
    lamp({-12, 0, 0});
    lamp({2, 0, 0})->gameObject().setActive(false);
    lamp({0, 0, 3})->setEnabled(false);
    // Out by any measure: 200 from the focus, and still 180 away after taking off its range of 20,
    // against a limit of 40.
    lamp({0, 0, 200}, 20.0f);
    stepFrames(1);
    render::LampSet two = render::nearestLamps(engine, {0, 0, 0}, 2, 40.0f);
    ASSERT_EQ(two.count, 2);
    EXPECT_EQ(two.positions[0], engine::Vec4(5, 0, 0, 0.01f)) << "position and 1 / range squared";
    EXPECT_EQ(two.ranges[0], 10.0f);
    // Reads the colour from a fresh PointLight, so a new default colour does not break the check.
    EXPECT_EQ(two.colors[0].r, 2.0f * engine::PointLight().color.r) << "colour times intensity";
    EXPECT_EQ(two.positions[1].x, -12.0f);
    EXPECT_EQ(two.colors[2], engine::Vec4(0)) << "unused slots are black";
    EXPECT_EQ(render::nearestLamps(engine, {0, 0, 0}, 8, 40.0f).count, 3)
        << "the far and the switched-off lamps stay out";
    EXPECT_EQ(render::nearestLamps(engine, {0, 0, 0}, 0, 40.0f).count, 0);
}

}  // namespace
