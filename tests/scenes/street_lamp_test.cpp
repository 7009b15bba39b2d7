#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/point_light.h"
#include "tests/scenes/level_session.h"

namespace {

// How much nearer its block's edge a lamp's light hangs than its post stands: more than nothing means the arm
// reaches toward the road.
float reachOutward(const engine::GameObject& lamp, const engine::GameObject& light) {
    const engine::GameObject& block = *lamp.parent();
    const engine::Vec3 half = block.findChild("Kerb")->transform().localScale() * 0.5f;
    const auto edgeGap = [&block, half](engine::Vec3 at) {
        const engine::Transform& t = block.transform();
        const engine::Vec3 local = glm::inverse(t.rotation()) * (at - t.position());
        return std::min(half.x - std::abs(local.x), half.z - std::abs(local.z));
    };
    return edgeGap(lamp.transform().position()) - edgeGap(light.transform().position());
}

class StreetLampTest : public ::testing::TestWithParam<int> {};

// The night scenes' lamps on the blocks all reach out over the road, so that their light falls there.
TEST_P(StreetLampTest, LampsOnBlocksReachOutOverTheRoad) {
    scenetest::LevelSession s;
    s.startLevel(GetParam(), 1, 3, 0);
    int onBlocks = 0;
    for (engine::PointLight* glow : s.engine().findObjectsOfType<engine::PointLight>()) {
        engine::GameObject* lamp = glow->gameObject().parent();
        ASSERT_NE(lamp, nullptr);
        engine::GameObject* under = lamp->parent();
        if (!under || under->name() != "Block") continue;
        ++onBlocks;
        EXPECT_GT(reachOutward(*lamp, glow->gameObject()), 0.25f)
            << "a lamp at " << lamp->transform().position().x << ", " << lamp->transform().position().z;
    }
    EXPECT_GT(onBlocks, 0) << "the scene has lamps on its blocks";
}

INSTANTIATE_TEST_SUITE_P(NightScenes, StreetLampTest, ::testing::Values(4, 6));

}  // namespace
