#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/preference_keys.h"
#include "game/level/energy_bar_sr.h"
#include "platform/engine/collider.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/ui.h"
#include "platform/vehicle/vehicle_controller.h"
#include "tests/scenes/level_session.h"

namespace {

using engine::Vec3;

// Level 1 is driven on the old town's track: the block north of its road has its kerb at z = 7.
constexpr float kKerbZ = 7.0f;

struct KerbRun {
    int vehicle;
    float kmh;
};

// Sets the vehicle on the road two metres short of the block's kerb at `x`, heading north at `kmh`.
void aimAtTheKerb(vehicle::VehicleController& car, float x, float kmh) {
    const float ground = car.transform().position().y;
    car.transform().setPosition({x, ground, kKerbZ - 2.0f - car.tuning.bodySize.z / 2});
    car.transform().setEulerAngles({0, 0, 0});
    car.body()->setVelocity({0, 0, kmh / 3.6f});
}

class KerbTest : public ::testing::TestWithParam<KerbRun> {};

// Driven at the kerb square on, the vehicle rides up it onto the block with a bump, and neither that nor
// pushing along on the block costs energy.
TEST_P(KerbTest, RidingUpAKerbCostsNoEnergy) {
    const KerbRun run = GetParam();
    scenetest::LevelSession s(0.02f);
    s.startLevel(1, game::NormalMode, 0, run.vehicle);
    s.run("call LevelManager.startEngineButton\ncall LevelManager.SeatBeltButton\nframes 2\nlog\n");
    // Only the kerb is in the way: the block's buildings near the spot are taken away.
    for (auto* box : s.engine().findObjectsOfType<engine::BoxCollider>())
        if (box->gameObject().name() == "Building" &&
            glm::distance(box->transform().position() * Vec3(1, 0, 1), Vec3(-55, 0, kKerbZ)) < 35.0f)
            box->gameObject().setActive(false);
    vehicle::VehicleController& car = *s.manager().PlayerSrObj;
    const float ground = car.transform().position().y;
    aimAtTheKerb(car, -55, run.kmh);
    float highest = ground, slowest = run.kmh;
    for (int frame = 0; frame < 90; ++frame) {
        s.run("key down up\nframes 1\n");
        const Vec3 at = car.transform().position();
        highest = std::max(highest, at.y);
        if (at.z > kKerbZ - car.tuning.bodySize.z / 2 && at.z < kKerbZ + 1.0f)
            slowest = std::min(slowest, car.speed);
    }
    const Vec3 at = car.transform().position();
    EXPECT_GT(at.z, kKerbZ + 2.0f) << "it is up on the block";
    EXPECT_GT(highest, ground + 0.05f) << "the kerb lifted it";
    EXPECT_GT(slowest, run.kmh * 0.4f) << "no dead stop at the kerb";
    auto* bar = car.getComponent<game::EnergyBarSR>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->progressBarImg->fillAmount, 1.0f);
    EXPECT_EQ(s.prefs().getInt(game::keys::Damage), 0);
    const std::string log = s.run("log\n");
    EXPECT_EQ(log.find("name::"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Vehicles, KerbTest,
                         ::testing::Values(KerbRun{0, 20.0f}, KerbRun{0, 33.0f}, KerbRun{1, 20.0f},
                                           KerbRun{2, 25.0f}));

// How far a corner may press into a face: the physics' contact margin, not a body sunk into a wall.
constexpr float kContactSlack = 0.15f;

// The solid building on the block whose south face is nearest to the spot north of the road at x = -55.
engine::BoxCollider* buildingAhead(engine::Engine& engine) {
    engine::BoxCollider* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto* box : engine.findObjectsOfType<engine::BoxCollider>()) {
        if (box->gameObject().name() != "Building") continue;
        const Vec3 at = box->transform().position();
        const float south = at.z - box->transform().lossyScale().z * box->size.z / 2;
        if (south < kKerbZ) continue;
        const float away = glm::distance(Vec3(at.x, 0, south), Vec3(-55, 0, kKerbZ));
        if (away < best) best = away, nearest = box;
    }
    return nearest;
}

// How deep the deepest corner of the vehicle's footprint lies inside the box, metres (0 when all are outside).
float deepestCorner(const vehicle::VehicleController& car, const engine::BoxCollider& box) {
    const engine::Transform& t = box.transform();
    const Vec3 half = t.lossyScale() * box.size * 0.5f;
    float deepest = 0.0f;
    for (Vec3 corner : car.footprint()) {
        const Vec3 local = (t.inverseTransformPoint(corner) - box.center) * t.lossyScale();
        const float depth = std::min(half.x - std::abs(local.x), half.z - std::abs(local.z));
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

class BuildingFaceTest : public ::testing::TestWithParam<KerbRun> {};

// Driven up the kerb and on into a building with the accelerator held, a vehicle stops at its face.
TEST_P(BuildingFaceTest, AVehicleStopsAtTheFaceInsteadOfSinkingIn) {
    const KerbRun run = GetParam();
    scenetest::LevelSession s(0.02f);
    s.startLevel(1, game::NormalMode, 0, run.vehicle);
    s.run("call LevelManager.startEngineButton\ncall LevelManager.SeatBeltButton\nframes 2\n");
    engine::BoxCollider* building = buildingAhead(s.engine());
    ASSERT_NE(building, nullptr) << "the block north of the road has a solid building";
    vehicle::VehicleController& car = *s.manager().PlayerSrObj;
    aimAtTheKerb(car, building->transform().position().x, run.kmh);
    float deepest = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        s.run("key down up\nframes 1\n");
        deepest = std::max(deepest, deepestCorner(car, *building));
    }
    EXPECT_LE(deepest, kContactSlack) << "a corner sank into the face of the building at "
                                      << building->transform().position().x << ", "
                                      << building->transform().position().z;
    EXPECT_LT(std::abs(car.speed), 1.0f) << "pressed against the face, the vehicle stands";
}

INSTANTIATE_TEST_SUITE_P(Vehicles, BuildingFaceTest,
                         ::testing::Values(KerbRun{0, 30.0f}, KerbRun{1, 20.0f}, KerbRun{2, 25.0f},
                                           KerbRun{3, 33.0f}));

}  // namespace
