/*
 * Runs an orbit camera around spawned vehicles and checks where it looks, what it follows and when
 * it holds still. Finger gestures enter as touches on the engine's input, while pedals and the
 * steering wheel are pressed through UI pointer events; frames are stepped in between so the
 * camera can react. A drag changes the angles and a pinch the field of view, unless a control is
 * held or a panel is open. The later tests cover the choice of vehicle among several and the
 * limiting of angles.
 */
#include "platform/vehicle/orbit_camera.h"

#include "platform/engine/camera.h"
#include "platform/engine/ui.h"
#include "platform/vehicle/control_button.h"
#include "platform/vehicle/steering_wheel.h"
#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

using engine::Vec2;

class OrbitCameraTest : public VehicleScene {
protected:
    // The order matters: the vehicle exists and the camera object is already turned before the
    // first step, in which the camera starts and takes both over. The buttons are separate
    // components on one Pedals object, so a test reaches any of them through that object.
    OrbitCameraTest() {
        car = &spawn();
        GameObject* pedals = GameObject::create("Pedals");
        for (auto& button : car->controlButtons) button = pedals->addComponent<vehicle::ControlButton>();
        GameObject* object = GameObject::create("OrbitCam");
        object->transform().setEulerAngles({20, 45, 0});
        lens = object->addComponent<engine::Camera>();
        lens->fieldOfView = 40.0f;
        orbit = object->addComponent<vehicle::OrbitCamera>();
        engine.step(1.0f / 60.0f);
    }
    engine::Input& input() { return engine.input(); }
    /// One finger down, then moved by `delta` on the next frame.
    void drag(Vec2 delta) {
        // The finger rests for one frame before it moves, so the whole delta falls into a single
        // frame. The step after touchEnd lets the release register before another gesture begins.
        input().touchBegin(0, {600, 300});
        engine.step(1.0f / 60.0f);
        input().touchMove(0, Vec2(600, 300) + delta);
        engine.step(1.0f / 60.0f);
        input().touchEnd(0);
        engine.step(1.0f / 60.0f);
    }
    /// Two fingers `from` apart, the first moved so that they end `to` apart.
    void pinch(float from, float to) {
        input().touchBegin(0, {640 - from / 2, 360});
        input().touchBegin(1, {640 + from / 2, 360});
        engine.step(1.0f / 60.0f);
        // Finger 1 stays at 640 + from / 2, so finger 0 goes to that point minus `to`. For
        // pinch(400, 380) the fingers start at 440 and 840, and finger 0 moves to 460.
        input().touchMove(0, {640 + from / 2 - to, 360});
        engine.step(1.0f / 60.0f);
        input().touchEnd(0);
        input().touchEnd(1);
        engine.step(1.0f / 60.0f);
    }
    VehicleController* car = nullptr;
    engine::Camera* lens = nullptr;
    vehicle::OrbitCamera* orbit = nullptr;
};

TEST_F(OrbitCameraTest, StartTakesItsAnglesAndTheScenesVehicle) {
    EXPECT_NEAR(orbit->x, 45.0f, 1e-3f);
    EXPECT_NEAR(orbit->y, 20.0f, 1e-3f);
    EXPECT_EQ(orbit->target.get(), &car->gameObject());
    EXPECT_EQ(orbit->playerSr.get(), car);
    EXPECT_EQ(orbit->playerRigid.get(), car->body());
    // Orbit pose: rotation (pitch y, yaw x), then (0, 1, -distance) turned by it from the vehicle.
    engine::Quat rotation = engine::eulerToQuat({20, 45, 0});
    Vec3 expected = car->transform().position() + rotation * Vec3(0, 1, -10);
    EXPECT_LT(glm::distance(orbit->transform().position(), expected), 1e-3f);
    // A dot product of 1 means the two unit quaternions are equal.
    EXPECT_NEAR(glm::dot(orbit->transform().rotation(), rotation), 1.0f, 1e-5f);
}

TEST_F(OrbitCameraTest, ACameraBodyGetsItsRotationFrozen) {
    GameObject* object = GameObject::create("OrbitCam2");
    auto* body = object->addComponent<engine::Rigidbody>();
    body->useGravity = false;
    object->addComponent<vehicle::OrbitCamera>();
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(body->freezeRotation);
}

TEST_F(OrbitCameraTest, DragTurnsFreelyAndPitchStopsAtItsLimits) {
    drag({2, 0});
    // One unit of sideways drag is 250 * 0.02 = 5 degrees, so 2 units turn 45 into 55.
    EXPECT_NEAR(orbit->x, 45.0f + 2 * 250 * 0.02f, 1e-3f);
    drag({70, 0});
    EXPECT_NEAR(orbit->x, 55.0f + 350.0f, 1e-2f);  // yaw is neither limited nor wrapped
    drag({0, 2});
    EXPECT_NEAR(orbit->y, 20.0f - 2 * 120 * 0.02f, 1e-3f);
    // Up and down, one unit is 2.4 degrees and dragging towards +y lowers the pitch: 15.2 - 120 is
    // far below the limit, so it stops at -20. The next drag adds 240 and stops at 80.
    drag({0, 50});
    EXPECT_EQ(orbit->y, -20.0f);
    drag({0, -100});
    EXPECT_EQ(orbit->y, 80.0f);
}

TEST_F(OrbitCameraTest, PinchWidensUpToSixtyAndNarrowsDownToFifteen) {
    pinch(400, 380);
    // Each unit the fingers close adds half a degree. The calls build on each other: 40 to 50,
    // then 200 cut to 60, then 60 - 15 = 45, then -155 raised to 15.
    EXPECT_NEAR(lens->fieldOfView, 40.0f + 20 * 0.5f, 1e-3f);
    pinch(400, 100);
    EXPECT_EQ(lens->fieldOfView, 60.0f);
    pinch(100, 130);
    EXPECT_NEAR(lens->fieldOfView, 45.0f, 1e-3f);
    pinch(100, 500);
    EXPECT_EQ(lens->fieldOfView, 15.0f);
}

TEST_F(OrbitCameraTest, AHeldControlBlocksOrbitingUntilReleased) {
    GameObject& pedals = car->controlButtons[vehicle::kAccelerator]->gameObject();
    engine::ui::pointerDown(pedals);
    drag({5, 5});
    // Despite its name, isCameramoving is true here while a held control keeps the camera from
    // turning.
    EXPECT_TRUE(vehicle::OrbitCamera::isCameramoving(engine));
    EXPECT_NEAR(orbit->x, 45.0f, 1e-3f);
    EXPECT_NEAR(orbit->y, 20.0f, 1e-3f);
    engine::ui::pointerUp(pedals);
    drag({2, 0});
    EXPECT_FALSE(vehicle::OrbitCamera::isCameramoving(engine));
    EXPECT_NEAR(orbit->x, 55.0f, 1e-3f);

    // The wheel is attached long after the camera started, so the camera has to notice a wheel the
    // vehicle gains later.
    car->steeringWheel = GameObject::create("Wheel")->addComponent<vehicle::SteeringWheel>();
    engine::ui::pointerDown(car->steeringWheel->gameObject());
    drag({2, 0});
    EXPECT_TRUE(vehicle::OrbitCamera::isCameramoving(engine));
    EXPECT_NEAR(orbit->x, 55.0f, 1e-3f);
}

TEST_F(OrbitCameraTest, AnOpenPanelFreezesTheCamera) {
    engine::ui::pointerDown(car->controlButtons[vehicle::kBrake]->gameObject());
    engine.step(1.0f / 60.0f);
    ASSERT_TRUE(vehicle::OrbitCamera::isCameramoving(engine));
    // The panel opens before the brake is let go. A camera still updating would see the release
    // and clear the flag, which the last check would catch.
    level.panel = true;
    engine::ui::pointerUp(car->controlButtons[vehicle::kBrake]->gameObject());
    const Vec3 before = orbit->transform().position();
    drag({10, 10});
    pinch(400, 100);
    // Moving the vehicle as well shows that following stops, not just the reaction to fingers.
    car->transform().setPosition({5, 0, 5});
    run(0.5f);
    EXPECT_EQ(orbit->transform().position(), before);
    EXPECT_NEAR(orbit->x, 45.0f, 1e-3f);
    EXPECT_EQ(lens->fieldOfView, 40.0f);
    EXPECT_TRUE(vehicle::OrbitCamera::isCameramoving(engine));  // keeps its last value while a panel is open
}

using OrbitTargetTest = VehicleScene;

// A level holds every vehicle and shows the chosen one: the orbit camera circles that one, whichever it is.
TEST_F(OrbitTargetTest, FollowsTheLevelsActiveVehicleNotTheFirstOneFound) {
    std::vector<VehicleController*> vehicles;
    for (float x : {-20.0f, 0.0f, 20.0f}) vehicles.push_back(&spawn(VehicleKind::Car, {x, 0, 0}));
    // The extra last row leaves index 1 active, the middle vehicle, so taking simply the first one
    // found would fail.
    for (size_t chosen = 0; chosen <= vehicles.size(); ++chosen) {
        // Row `chosen == size`: the level names none, so the one vehicle left active is taken.
        const size_t shown = chosen < vehicles.size() ? chosen : 1;
        for (size_t i = 0; i < vehicles.size(); ++i) vehicles[i]->gameObject().setActive(i == shown);
        level.chosen = chosen < vehicles.size() ? &vehicles[chosen]->transform() : nullptr;
        // Each row gets a fresh camera, because the target is picked when the camera starts.
        GameObject* object = GameObject::create("OrbitCam");
        auto* orbit = object->addComponent<vehicle::OrbitCamera>();
        engine.step(1.0f / 60.0f);
        EXPECT_EQ(orbit->target.get(), &vehicles[shown]->gameObject()) << "chosen " << chosen;
        EXPECT_EQ(orbit->playerSr.get(), vehicles[shown]);
        EXPECT_EQ(orbit->playerRigid.get(), vehicles[shown]->body());
        Vec3 centre = vehicles[shown]->transform().position();
        // With an offset of (0, 1, -10) the camera is about 10.05 from its vehicle, so 12 leaves a
        // little room while the vehicles stand 20 apart.
        EXPECT_LT(glm::distance(object->transform().position(), centre), 12.0f);
        engine.destroy(object);
    }
}

TEST_F(OrbitTargetTest, FollowSwitchesTheVehicleItsControlsAndBody) {
    VehicleController& first = spawn(VehicleKind::Car, {-20, 0, 0});
    VehicleController& second = spawn(VehicleKind::Bus, {20, 0, 0});
    level.chosen = &first.transform();
    auto* orbit = GameObject::create("OrbitCam")->addComponent<vehicle::OrbitCamera>();
    engine.step(1.0f / 60.0f);
    ASSERT_EQ(orbit->playerSr.get(), &first);
    orbit->follow(&second.gameObject());
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(orbit->target.get(), &second.gameObject());
    EXPECT_EQ(orbit->playerSr.get(), &second);
    EXPECT_EQ(orbit->playerRigid.get(), second.body());
    // The two vehicles are 40 apart, so this shows the camera moved over within the one step.
    EXPECT_LT(glm::distance(orbit->transform().position(), second.transform().position()), 12.0f);
}

TEST(OrbitClampAngle, WrapsOnceThenLimits) {
    engine::Engine engine;
    vehicle::OrbitCamera* orbit = GameObject::create("Cam")->addComponent<vehicle::OrbitCamera>();
    struct Row {
        float angle, min, max, result;
    };
    // Beyond 360 either way one full turn is taken off, and the limits apply afterwards: -730
    // becomes -370 and then -360. Exactly 360 and -360 are left as they are, and 350 is not
    // wrapped to -10 but cut to 80. In the last row 500 already fits the limits and still becomes
    // 140.
    for (Row r : {Row{30, -20, 80, 30}, Row{-25, -20, 80, -20}, Row{95, -20, 80, 80}, Row{-370, -20, 80, -10},
                  Row{370, -20, 80, 10}, Row{-730, -360, 360, -360}, Row{350, -20, 80, 80},
                  Row{-360, -400, 400, -360}, Row{360, -400, 400, 360}, Row{500, 0, 720, 140}})
        EXPECT_EQ(orbit->ClampAngle(r.angle, r.min, r.max), r.result)
            << r.angle << " " << r.min << " " << r.max;
}

}  // namespace
}  // namespace vehicle_test
