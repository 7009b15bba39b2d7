#include <gtest/gtest.h>

#include <algorithm>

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
    const float start = kKerbZ - 2.0f - car.tuning.bodySize.z / 2;
    car.transform().setPosition({-55, ground, start});
    car.transform().setEulerAngles({0, 0, 0});
    car.body()->setVelocity({0, 0, run.kmh / 3.6f});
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

}  // namespace
