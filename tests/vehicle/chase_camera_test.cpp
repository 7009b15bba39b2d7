#include "platform/vehicle/chase_camera.h"

#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

/// Reads the camera between its start step and its first follow (updates run before late updates).
struct PoseProbe : engine::Component {
    engine::Transform* watched = nullptr;
    std::optional<Vec3> firstSeen;
    void update() override {
        if (!firstSeen) firstSeen = watched->position();
    }
};

class ChaseCameraTest : public VehicleScene {
protected:
    GameObject* camera(Vec3 at = {0, 5, -50}) {
        GameObject* object = GameObject::create("ChaseCam");
        object->transform().setPosition(at);
        object->addComponent<engine::Camera>();
        probe = GameObject::create("Probe")->addComponent<PoseProbe>();
        probe->watched = &object->transform();
        chase = object->addComponent<vehicle::ChaseCamera>();
        return object;
    }
    static Vec3 behind(const VehicleController& v, float distance, float height) {
        const engine::Transform& t = v.transform();
        return t.position() - t.forward() * distance + Vec3(0, height, 0);
    }
    vehicle::ChaseCamera* chase = nullptr;
    PoseProbe* probe = nullptr;
};

TEST_F(ChaseCameraTest, StartsTwentyAboveAndBehindTheSpawnPointThenClosesIn) {
    VehicleController& car = spawn(VehicleKind::Car, {12, 0, 40});
    level.spawn = Vec3(12, 0.5f, 40);
    level.chosen = &car.transform();
    GameObject* cam = camera();
    engine.step(1.0f / 60.0f);
    ASSERT_TRUE(probe->firstSeen);
    EXPECT_EQ(*probe->firstSeen, Vec3(12, 20.5f, 20));
    EXPECT_EQ(chase->playerCar.get(), &car.gameObject());
    EXPECT_EQ(chase->playerRigid.get(), car.body());
    EXPECT_EQ(chase->cam.get(), cam->getComponent<engine::Camera>());

    run(4.0f);
    EXPECT_LT(glm::distance(cam->transform().position(), behind(car, 6.0f, 2.0f)), 0.3f);
    Vec3 toCar = glm::normalize(car.transform().position() - cam->transform().position());
    EXPECT_GT(glm::dot(cam->transform().forward(), toCar), 0.97f);
}

// The game's link answers the spawn point from the stored mode and level; time mode reads "LevelIDTIME".
struct StoredLevel : FakeLevel {
    std::vector<Vec3> PlayerPos;
    std::optional<Vec3> spawnPoint() override {
        const int level = store::prefs().getInt("Mode") == 2 ? store::prefs().getInt("LevelIDTIME")
                                                             : store::prefs().getInt("LevelID");
        return PlayerPos.at(static_cast<size_t>(level));
    }
};

TEST_F(ChaseCameraTest, InTimeModeStartsOverTheTimeLevelsSpawnPoint) {
    StoredLevel stored;
    for (int i = 0; i < 30; ++i) stored.PlayerPos.push_back({static_cast<float>(i) * 10, 0.2f, 5});
    vehicle::setLevelLink(&stored);
    prefs->setInt("Mode", 2);
    prefs->setInt("LevelIDTIME", 4);
    prefs->setInt("LevelID", 9);
    VehicleController& car = spawn(VehicleKind::Car, stored.PlayerPos[4]);
    stored.chosen = &car.transform();
    camera();
    engine.step(1.0f / 60.0f);
    ASSERT_TRUE(probe->firstSeen);
    EXPECT_EQ(*probe->firstSeen, Vec3(40, 20.2f, -15));
    vehicle::setLevelLink(&level);
}

TEST_F(ChaseCameraTest, KeepsAWiredVehicleAndOtherwiseTakesTheChosenOne) {
    VehicleController& wired = spawn(VehicleKind::Car, {-20, 0, 0});
    VehicleController& chosen = spawn(VehicleKind::Bus, {20, 0, 0});
    level.chosen = &chosen.transform();
    camera();
    chase->playerCar = &wired.gameObject();
    vehicle::ChaseCamera* unwired = chase;
    camera();
    run(0.1f);
    EXPECT_EQ(unwired->playerCar.get(), &wired.gameObject());
    EXPECT_EQ(chase->playerCar.get(), &chosen.gameObject());
    EXPECT_EQ(chase->playerRigid.get(), chosen.body());
}

TEST_F(ChaseCameraTest, WithoutAVehicleInTheSceneItStaysPut) {
    level.spawn = Vec3(0, 0, 0);
    GameObject* cam = camera({3, 4, 5});
    run(0.5f);
    EXPECT_FALSE(chase->playerCar);
    EXPECT_EQ(cam->transform().position(), Vec3(3, 4, 5));
}

TEST_F(ChaseCameraTest, FollowsASteadyDriveWithoutJudderAndWidensTheView) {
    VehicleController& car = spawn();
    level.chosen = &car.transform();
    GameObject* cam = camera();
    run(3.0f);
    EXPECT_NEAR(cam->getComponent<engine::Camera>()->fieldOfView, 50.0f, 0.01f);
    engine.input().pressKey(engine::Key::Up);
    run(2.0f);
    car.body()->setVelocity(car.transform().forward() * 20.0f);
    car.tuning.topSpeed = 72.0f;  // the limiter holds the speed steady
    run(3.0f);
    // Physics steps fall on five frames of six; the camera still moves the same way every frame.
    float lowest = 1e9f, highest = 0.0f, last = cam->transform().position().z;
    for (int i = 0; i < 30; ++i) {
        engine.step(1.0f / 60.0f);
        float moved = cam->transform().position().z - last;
        last = cam->transform().position().z;
        lowest = std::min(lowest, moved), highest = std::max(highest, moved);
    }
    EXPECT_GT(lowest, 0.25f);
    EXPECT_LT(highest - lowest, 0.05f);
    EXPECT_GT(cam->getComponent<engine::Camera>()->fieldOfView, 63.0f);
}

}  // namespace
}  // namespace vehicle_test
