#include <gtest/gtest.h>

#include "platform/engine/point_light.h"
#include "platform/engine/scene_builder.h"
#include "platform/render/scene_light.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;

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

class NearestLampsTest : public testkit::EngineTest {
protected:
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
    lamp({0, 0, 200}, 20.0f);
    stepFrames(1);
    render::LampSet two = render::nearestLamps(engine, {0, 0, 0}, 2, 40.0f);
    ASSERT_EQ(two.count, 2);
    EXPECT_EQ(two.positions[0], engine::Vec4(5, 0, 0, 0.01f)) << "position and 1 / range squared";
    EXPECT_EQ(two.ranges[0], 10.0f);
    EXPECT_EQ(two.colors[0].r, 2.0f * engine::PointLight().color.r) << "colour times intensity";
    EXPECT_EQ(two.positions[1].x, -12.0f);
    EXPECT_EQ(two.colors[2], engine::Vec4(0)) << "unused slots are black";
    EXPECT_EQ(render::nearestLamps(engine, {0, 0, 0}, 8, 40.0f).count, 3)
        << "the far and the switched-off lamps stay out";
    EXPECT_EQ(render::nearestLamps(engine, {0, 0, 0}, 0, 40.0f).count, 0);
}

}  // namespace
