/*
 * Steps the level's cameras through a loaded level scene and reads back their state. The intro
 * tests pass their camera set-up to the fixture's addToScene hook, so the camera is in place
 * before the scene's first frame, then follow its field of view, counter and enabled flags through
 * zoom, return and handover. The view switch tests add their cameras to a scene that is already
 * running and call the button's method directly. Expected values assume 60 frames a second, and
 * load() has already spent one of them.
 */
#include <gtest/gtest.h>

#include "game/level/camera_lerp_sr.h"
#include "game/level/change_cam_view.h"
#include "game/level/rotate.h"
#include "tests/level/level_fixture.h"

namespace level_test {
namespace {

using namespace game;
using engine::Vec3;

/// A level with an intro camera: way-points per level, the chase camera on the same object, switched off.
class IntroTest : public LevelTest {
protected:
    // Pointers into the scene built last, not owned here. A further load refills intro_ with new
    // objects but leaves copies handed out earlier pointing at the old ones.
    struct Intro {
        CameraLerpSR* lerp;
        engine::Camera* camera;
        vehicle::ChaseCamera* chase;
    };

    /// Builds the camera into the next scene load, then loads it and runs its first frame.
    Intro loadWithIntro(float fieldOfView, Vec3 cameraEuler, bool chaseOn = false) {
        // The arguments are captured by value because the hook stays stored in the fixture and
        // runs again on each later level build, after this call has returned.
        addToScene = [=, this] {
            GameObject* cameraObject = GameObject::create("MainCamera");
            cameraObject->transform().setPosition({0, 5, -10});
            cameraObject->transform().setEulerAngles(cameraEuler);
            intro_.camera = cameraObject->addComponent<engine::Camera>();
            intro_.camera->fieldOfView = fieldOfView;
            intro_.chase = cameraObject->addComponent<vehicle::ChaseCamera>();
            intro_.chase->setEnabled(chaseOn);
            intro_.lerp = cameraObject->addComponent<CameraLerpSR>();
            // Each index has its own coordinates, so a test can tell which way-point was picked:
            // index 2 puts the driver view at x 2 and the parking view at x 20 with yaw 180.
            for (int i = 0; i < 3; ++i) {
                GameObject* driver = GameObject::create("DriverView" + std::to_string(i));
                driver->transform().setPosition({float(i), 4, -8});
                driver->transform().setEulerAngles({20, 0, 0});
                intro_.lerp->playerCamPos.push_back(driver);
                GameObject* park = GameObject::create("ParkView" + std::to_string(i));
                park->transform().setPosition({10.0f * i, 2, 40});
                park->transform().setEulerAngles({80, 90.0f * i, 0});
                intro_.lerp->ParkCamPos.push_back(park);
            }
            intro_.lerp->target = GameObject::create("Target");
            intro_.lerp->targetView = GameObject::create("TargetView");
            intro_.lerp->cameraSR = intro_.chase;
            intro_.lerp->lerpSR = intro_.lerp;
        };
        load();
        return intro_;
    }
    Intro intro_{};
};

TEST_F(IntroTest, SetUpPlacesTheWayPointsOfTheCurrentLevel) {
    choose(TimeMode, 2);
    // The other mode's level key gets a different number, so reading the wrong key would pick
    // index 1 and fail the positions below.
    setInt(keys::LevelID, 1);
    Intro intro = loadWithIntro(60, {10, 0, 0});
    const engine::Transform& target = intro.lerp->target->transform();
    const engine::Transform& view = intro.lerp->targetView->transform();
    // Level 2 selects DriverView2 as it stands. ParkView2 lies at (20, 2, 40), so the view below
    // keeps its x and z while the height 2 gives way to 30.
    EXPECT_EQ(target.position(), Vec3(2, 4, -8));
    EXPECT_EQ(view.position(), Vec3(20, 30, 40)) << "above the parking spot at height 30";
    EXPECT_NEAR(view.eulerAngles().y, 180.0f, 1e-3f);
    EXPECT_NEAR(intro.lerp->transform().eulerAngles().y, 180.0f, 1e-3f) << "the camera faces the spot";
}

TEST_F(IntroTest, ZoomsToTheSpotThenReturnsAndHandsOverToTheChaseCamera) {
    setInt(keys::controll, 1);
    Intro intro = loadWithIntro(60, {40, 0, 0});
    // Cleared by hand so that the last check can pass only if the handover sets it again from the
    // stored control scheme.
    scene().controller(0).steeringWheelInput = false;
    stepSeconds(1.0f);
    // The view narrows by 20 degrees a second. The load frame plus one second make 61 frames, so
    // 60 has come down to about 39.7.
    EXPECT_NEAR(intro.camera->fieldOfView, 60 - 20 * (1 + 1 / 60.0f), 0.5f);
    EXPECT_EQ(intro.lerp->counter, 0);
    EXPECT_GT(intro.lerp->transform().position().z, -10.0f) << "moving towards the spot";
    // About 2.2 seconds have now passed, enough to bring 60 down to roughly 16 at that rate, and
    // the counter shows that the zoom has ended.
    stepSeconds(1.2f);
    EXPECT_EQ(intro.lerp->counter, 1);
    stepSeconds(20.0f);
    EXPECT_TRUE(intro.chase->enabled());
    EXPECT_FALSE(intro.lerp->enabled());
    EXPECT_TRUE(scene().controller(0).steeringWheelInput) << "the controller re-applied the wheel";
}

TEST_F(IntroTest, ANarrowStartingViewSkipsTheZoom) {
    Intro intro = loadWithIntro(15, {40, 0, 0});
    // No further stepping is needed: the frame run by load() already moves the counter on.
    EXPECT_EQ(intro.lerp->counter, 1);
}

TEST_F(IntroTest, ALowPitchEndsTheIntroOnTheFirstFrameOfTheReturn) {
    // The narrow view skips the zoom and the pitch of 5 ends the return, so both phases pass
    // within the load. The tests that start at pitch 40 do not end this way.
    Intro intro = loadWithIntro(15, {5, 0, 0});
    EXPECT_TRUE(intro.chase->enabled());
    EXPECT_FALSE(intro.lerp->enabled());
}

TEST_F(IntroTest, AChaseCameraOnFromTheStartNeverHandsOver) {
    Intro intro = loadWithIntro(30, {40, 0, 0}, true);
    // Four seconds at 20 degrees a second would take the view from 30 far past the 15 that skips
    // the zoom, so a counter still at 0 means the intro is held, not slow.
    stepSeconds(4.0f);
    EXPECT_EQ(intro.lerp->counter, 0);
    EXPECT_TRUE(intro.lerp->enabled());
}

// One camera yaw in degrees and whether the camera may move back from it. The driver views face
// yaw 0, so 356 counts as 4 degrees off and 354 as 6.
struct YawCase {
    float cameraYaw;
    bool moves;
};

class IntroYawTest : public IntroTest, public ::testing::WithParamInterface<YawCase> {};

TEST_P(IntroYawTest, MovesBackOnlyWhenTheYawIsAlignedAcrossTheWrap) {
    Intro intro = loadWithIntro(15, {40, 0, 0});
    // Set after the load because the set-up turns the camera towards the parking spot and would
    // overwrite an earlier yaw.
    intro.lerp->transform().setEulerAngles({40, GetParam().cameraYaw, 0});
    const Vec3 before = intro.lerp->transform().position();
    stepFrames(1);
    EXPECT_EQ(intro.lerp->transform().position() != before, GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(Wrap, IntroYawTest,
                         ::testing::Values(YawCase{356, true}, YawCase{354, false}, YawCase{4, true},
                                           YawCase{6, false}));

/// A chase camera and an orbit camera on objects of their own.
class ViewSwitchTest : public LevelTest {
protected:
    // The button component gets no references, so both cameras are created before it. The extra
    // frame runs the start steps of these objects, which arrive after load() has run its own
    // frame.
    void SetUp() override {
        load();
        GameObject* chaseObject = GameObject::create("ChaseCam");
        chaseCamera = chaseObject->addComponent<engine::Camera>();
        chase = chaseObject->addComponent<vehicle::ChaseCamera>();
        GameObject* orbitObject = GameObject::create("OrbitCam");
        orbitCamera = orbitObject->addComponent<engine::Camera>();
        orbit = orbitObject->addComponent<vehicle::OrbitCamera>();
        view = GameObject::create("ViewButton")->addComponent<ChangeCamView>();
        stepFrames(1);
    }
    engine::Camera* chaseCamera = nullptr;
    engine::Camera* orbitCamera = nullptr;
    vehicle::ChaseCamera* chase = nullptr;
    vehicle::OrbitCamera* orbit = nullptr;
    ChangeCamView* view = nullptr;
};

TEST_F(ViewSwitchTest, TogglesBetweenChaseAndOrbitCarryingThePose) {
    EXPECT_FALSE(orbit->enabled());
    EXPECT_FALSE(orbitCamera->enabled());
    // Taken before the switch: the orbit camera must hold this exact position as soon as the call
    // returns, with no frame in between.
    const Vec3 chasePose = chase->transform().position();
    view->CameraViewChange();
    EXPECT_FALSE(chase->enabled());
    EXPECT_TRUE(orbit->enabled());
    EXPECT_TRUE(orbitCamera->enabled());
    EXPECT_FALSE(chaseCamera->enabled());
    EXPECT_EQ(orbit->transform().position(), chasePose);
    // Gives the orbit camera one frame of its own, so the pose carried back is the one it has
    // then.
    stepFrames(1);
    const Vec3 orbitPose = orbit->transform().position();
    view->CameraViewChange();
    EXPECT_TRUE(chase->enabled());
    EXPECT_FALSE(orbit->enabled());
    EXPECT_EQ(chase->transform().position(), orbitPose);
}

TEST_F(ViewSwitchTest, RestsWhileAPanelShows) {
    scene().manager->PauseMenu1();
    view->CameraViewChange();
    EXPECT_TRUE(chase->enabled());
    scene().manager->ResumeMenu();
    scene().manager->levFailedObj->setActive(true);
    // The failed panel is shown directly, not through a manager method, and the manager's flags
    // catch up with the panels on its next frame.
    stepFrames(1);
    view->CameraViewChange();
    EXPECT_TRUE(chase->enabled());
    EXPECT_FALSE(orbit->enabled());
}

TEST_F(LevelTest, SpinnerTurnsAHundredDegreesASecondFromItsOwnRotation) {
    load();
    GameObject* marker = GameObject::create("Marker");
    marker->transform().setEulerAngles({0, 30, 0});
    auto* spinner = marker->addComponent<Rotate>();
    stepFrames(1);
    // Measured after one frame, so the half second below counts from a known point: 30 plus 100/60
    // gives about 31.67, then 50 more.
    const float first = spinner->angle.y;
    stepSeconds(0.5f);
    EXPECT_NEAR(spinner->angle.y - first, 50.0f, 0.01f);
    EXPECT_NEAR(first, 30.0f + 100.0f / 60.0f, 0.01f);
}

}  // namespace
}  // namespace level_test
