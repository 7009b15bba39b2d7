/*
 * Checks where the chase camera stands and looks, from its first frame over the spawn point to its
 * settled place 6 m behind and 2 m above the vehicle. The fixture builds a camera with a probe
 * that records its opening pose, the tests name a vehicle through the level link, and then frames
 * are run and the camera's transform is measured. Steady driving, reversing, fast turns and walls
 * behind the vehicle each get their own case. The link and the vehicle have to be in place before
 * the first step, because the camera picks them up as it starts.
 */
#include "platform/vehicle/chase_camera.h"

#include "platform/engine/physics_world.h"
#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

/// Reads the camera between its start step and its first follow (updates run before late updates).
struct PoseProbe : engine::Component {
    engine::Transform* watched = nullptr;
    std::optional<Vec3> firstSeen;
    void update() override {
        // Only the first reading is kept; later frames would show the result of following instead
        // of the starting pose.
        if (!firstSeen) firstSeen = watched->position();
    }
};

class ChaseCameraTest : public VehicleScene {
protected:
    // Each call overwrites `probe` and `chase`, so a test with two cameras must save the first
    // pointer itself.
    GameObject* camera(Vec3 at = {0, 5, -50}) {
        GameObject* object = GameObject::create("ChaseCam");
        object->transform().setPosition(at);
        object->addComponent<engine::Camera>();
        probe = GameObject::create("Probe")->addComponent<PoseProbe>();
        probe->watched = &object->transform();
        chase = object->addComponent<vehicle::ChaseCamera>();
        return object;
    }
    // The place the camera should settle in: back along the vehicle's own heading, but up along
    // the world's vertical.
    static Vec3 behind(const VehicleController& v, float distance, float height) {
        const engine::Transform& t = v.transform();
        return t.position() - t.forward() * distance + Vec3(0, height, 0);
    }
    /// Degrees between the vehicle's nose and the camera's line of sight to it, seen from above.
    static float angleOffTheBack(const VehicleController& v, const GameObject& cam) {
        Vec3 sight = v.transform().position() - cam.transform().position();
        Vec3 nose = v.transform().forward();
        sight.y = nose.y = 0;
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
        // so it is clamped first. 0 means the camera is exactly behind.
        return glm::degrees(
            std::acos(std::clamp(glm::dot(glm::normalize(sight), glm::normalize(nose)), -1.0f, 1.0f)));
    }
    /// Steps frames while keys are held, keeping the worst of `measure` over them.
    template <class Measure>
    float worstWhileHolding(std::initializer_list<engine::Key> keys, float seconds, Measure measure) {
        // The keys stay down for the whole measurement and are released at the end, so calls can
        // follow each other with different keys. `worst` starts at 0, which suits only measures
        // that are never negative.
        for (engine::Key k : keys) engine.input().pressKey(k);
        float worst = 0.0f;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine.step(1.0f / 60.0f);
            worst = std::max(worst, measure());
        }
        for (engine::Key k : keys) engine.input().releaseKey(k);
        return worst;
    }
    vehicle::ChaseCamera* chase = nullptr;
    PoseProbe* probe = nullptr;
};

TEST_F(ChaseCameraTest, StartsTwentyAboveAndBehindTheSpawnPointThenClosesIn) {
    VehicleController& car = spawn(VehicleKind::Car, {12, 0, 40});
    // The spawn point is half a metre higher than the car, which tells the two apart: starting
    // from the car's own position would give a height of 20, not 20.5.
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
    // A dot product of 0.97 is about 14 degrees. The slack is needed because the camera aims at a
    // point above the car's origin, while `toCar` leads to the origin itself.
    EXPECT_GT(glm::dot(cam->transform().forward(), toCar), 0.97f);
}

// The game's link answers the spawn point from the stored mode and level; time mode reads "LevelIDTIME".
struct StoredLevel : FakeLevel {
    std::vector<Vec3> PlayerPos;
    std::optional<Vec3> spawnPoint() override {
        const int level = store::prefs().getInt("Mode") == 2 ? store::prefs().getInt("LevelIDTIME")
                                                             : store::prefs().getInt("LevelID");
        // at() throws for a level without a spawn point, so a wrong index ends the test instead of
        // reading past the list.
        return PlayerPos.at(static_cast<size_t>(level));
    }
};

TEST_F(ChaseCameraTest, InTimeModeStartsOverTheTimeLevelsSpawnPoint) {
    StoredLevel stored;
    for (int i = 0; i < 30; ++i) stored.PlayerPos.push_back({static_cast<float>(i) * 10, 0.2f, 5});
    vehicle::setLevelLink(engine, &stored);
    prefs->setInt("Mode", 2);
    prefs->setInt("LevelIDTIME", 4);
    // A decoy: reading this key in time mode would put the camera at x = 90 instead of 40.
    prefs->setInt("LevelID", 9);
    VehicleController& car = spawn(VehicleKind::Car, stored.PlayerPos[4]);
    stored.chosen = &car.transform();
    camera();
    engine.step(1.0f / 60.0f);
    ASSERT_TRUE(probe->firstSeen);
    // Spawn point 4 is (40, 0.2, 5); 20 up and 20 back along Z give (40, 20.2, -15).
    EXPECT_EQ(*probe->firstSeen, Vec3(40, 20.2f, -15));
}

TEST_F(ChaseCameraTest, KeepsAWiredVehicleAndOtherwiseTakesTheChosenOne) {
    VehicleController& wired = spawn(VehicleKind::Car, {-20, 0, 0});
    VehicleController& chosen = spawn(VehicleKind::Bus, {20, 0, 0});
    level.chosen = &chosen.transform();
    camera();
    // Set before any frame has run, so the camera finds a vehicle already wired when it starts.
    chase->playerCar = &wired.gameObject();
    // The next camera() call replaces `chase`, so the camera wired above is kept here.
    vehicle::ChaseCamera* unwired = chase;
    camera();
    run(0.1f);
    EXPECT_EQ(unwired->playerCar.get(), &wired.gameObject());
    EXPECT_EQ(chase->playerCar.get(), &chosen.gameObject());
    EXPECT_EQ(chase->playerRigid.get(), chosen.body());
}

TEST_F(ChaseCameraTest, WithoutAVehicleInTheSceneItStaysPut) {
    // A spawn point alone must not move the camera: with no vehicle chosen it keeps the position
    // it was given.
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
    // 20 m/s is 72 km/h, the same figure as the top speed set next, so the car neither gains nor
    // loses speed while the frames are measured.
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
    // At 20 m/s a frame of 1/60 s covers about 0.33 m. A camera tied to the raw physics position
    // would move 0.4 m in five frames and nothing in the sixth, failing both this bound and the
    // next.
    EXPECT_GT(lowest, 0.25f);
    EXPECT_LT(highest - lowest, 0.05f);
    EXPECT_GT(cam->getComponent<engine::Camera>()->fieldOfView, 63.0f);
}

TEST_F(ChaseCameraTest, BackingUpAndTurningItStaysBehindTheBody) {
    VehicleController& car = spawn();
    level.chosen = &car.transform();
    GameObject* cam = camera();
    run(3.0f);
    holdKey(engine::Key::Down, 1.5f);
    // Without real backward motion the angles below would prove nothing, so the test stops here if
    // the car is not reversing.
    ASSERT_LT(car.forwardSpeed(), -2.0f);
    // Backing round a full-lock curve one way, then the other: the camera keeps to the vehicle's back.
    auto offTheBack = [&] { return angleOffTheBack(car, *cam); };
    EXPECT_LT(worstWhileHolding({engine::Key::Down, engine::Key::Left}, 4.0f, offTheBack), 35.0f);
    EXPECT_LT(worstWhileHolding({engine::Key::Down, engine::Key::Right}, 4.0f, offTheBack), 35.0f);
    // Backing straight on, it settles right behind.
    worstWhileHolding({engine::Key::Down}, 2.0f, offTheBack);
    // The two seconds before this are run without a check, to let the swing from the last curve
    // die out; only the settled second is held to 5 degrees.
    EXPECT_LT(worstWhileHolding({engine::Key::Down}, 1.0f, offTheBack), 5.0f);
    EXPECT_LT(car.forwardSpeed(), -2.0f);
}

TEST_F(ChaseCameraTest, KeepsTheHorizonLevelInAFastTurn) {
    VehicleController& car = spawn();
    level.chosen = &car.transform();
    GameObject* cam = camera();
    run(3.0f);
    holdKey(engine::Key::Up, 4.0f);
    ASSERT_GT(car.speed, 30.0f);
    // Roll shows as the camera's right-hand side leaving the horizontal.
    float worstRoll = worstWhileHolding({engine::Key::Up, engine::Key::Right}, 3.0f, [&] {
        // Turning and pitching leave the right-hand axis horizontal, so its vertical part is the
        // sine of the roll alone.
        return glm::degrees(std::asin(std::abs(cam->transform().right().y)));
    });
    // Proves that the car really was turning, at over half a radian per second; abs makes the
    // check independent of the sign of the turn.
    EXPECT_GT(std::abs(car.body()->angularVelocity().y), 0.5f);
    EXPECT_LT(worstRoll, 0.5f);
}

// A wall across the road behind the vehicle, at `behind` metres from its origin.
struct WallRow {
    float behind;
    bool pullsIn;
};

class ChaseCameraWall : public ChaseCameraTest, public ::testing::WithParamInterface<WallRow> {};

TEST_P(ChaseCameraWall, IsPulledInFrontOfAWallThatWouldHideTheVehicle) {
    const WallRow row = GetParam();
    VehicleController& car = spawn();
    level.chosen = &car.transform();
    GameObject* wall = GameObject::create("Wall");
    // The wall is 1 m deep, so moving its centre half a metre further back puts the near face
    // exactly at `behind`: for 3.5 the centre is at -4 and the face at -3.5.
    wall->transform().setPosition({0, 4, -row.behind - 0.5f});
    wall->addComponent<engine::BoxCollider>()->size = {20, 8, 1};
    GameObject* cam = camera({0, 5, 10});
    run(4.0f);
    const Vec3 at = cam->transform().position();
    const Vec3 carAt = car.transform().position();
    if (row.pullsIn) {
        // With the car at z = 0 and the wall at 3.5 m, the camera must end between -3.3 and -2.9.
        EXPECT_GT(at.z, carAt.z - row.behind + 0.2f) << "the camera stands in front of the wall";
        EXPECT_LT(at.z, carAt.z - row.behind + 0.6f) << "and no nearer the vehicle than it must";
    } else {
        EXPECT_LT(glm::distance(at, behind(car, 6.0f, 2.0f)), 0.3f);
    }
    // Nothing but air between the camera and the point it looks at.
    engine::RaycastHit hit;
    Vec3 lookAt = carAt + Vec3(0, chase->heightOffset, 0);
    EXPECT_FALSE(engine.service<engine::PhysicsWorld>().raycast(at, lookAt - at, glm::distance(at, lookAt),
                                                                hit, car.body()));
    Vec3 toCar = glm::normalize(lookAt - at);
    // Tighter than a check against the car's origin could be, about 2.6 degrees, because `lookAt`
    // includes the height offset.
    EXPECT_GT(glm::dot(cam->transform().forward(), toCar), 0.999f);
}

// The camera wants to stand 6 m back, so walls at 3.5 and 5 m are in its way and one at 7 m is
// not.
INSTANTIATE_TEST_SUITE_P(Table, ChaseCameraWall,
                         ::testing::Values(WallRow{3.5f, true}, WallRow{5.0f, true}, WallRow{7.0f, false}));

TEST_F(ChaseCameraTest, EasesBackOutOnceTheWallIsGone) {
    VehicleController& car = spawn();
    level.chosen = &car.transform();
    GameObject* wall = GameObject::create("Wall");
    wall->transform().setPosition({0, 4, -4});
    wall->addComponent<engine::BoxCollider>()->size = {20, 8, 1};
    GameObject* cam = camera();
    run(3.0f);
    // The wall's near face is at -3.5, so this confirms the camera was pulled in from its usual 6
    // m before the wall is removed.
    ASSERT_GT(cam->transform().position().z, -3.6f);
    engine.destroy(wall);
    run(3.0f);
    EXPECT_LT(glm::distance(cam->transform().position(), behind(car, 6.0f, 2.0f)), 0.3f);
}

}  // namespace
}  // namespace vehicle_test
