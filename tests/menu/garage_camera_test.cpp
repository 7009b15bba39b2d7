/*
 * Checks the garage camera's glides between stations, its turn toward a target and its answer to
 * the N key. Most tests use a camera alone in a small scene, built by open(); the last two go
 * through the buttons of the real menu. A test asks for a move, steps enough frames for the glide
 * to end and then compares the station index and the position exactly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/menu/garage_camera.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_builder.h"
#include "tests/menu/menu_fixture.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Vec3;
using game::GarageCamera;
using menutest::MenuTest;

class GarageCameraTest : public testkit::EngineTest {
protected:
    // Loads a scene with three stations, the camera standing on station 0 and, when asked, a
    // target 20 units ahead that is itself turned by 90 degrees. It can be called again within a
    // test: the new builder replaces the old one and camera then points to the new component.
    void open(bool withTarget, float speed = 1.0f) {
        // The arguments are captured by value, so the builder does not depend on this call's
        // locals; the camera is handed out through the fixture.
        engine.registerScene(0, "garage", [this, withTarget, speed] {
            camera = engine::build::empty("Camera", nullptr, {0, 2, 0})->addComponent<GarageCamera>();
            camera->camPosition = {{0, 2, 0}, {10, 2, 0}, {10, 2, 10}};
            camera->cameraMoveSpeed = speed;
            if (withTarget) {
                engine::GameObject* target = engine::build::empty("Target", nullptr, {0, 0, 20});
                target->transform().setEulerAngles({0, 90, 0});
                camera->target = target;
            }
        });
        engine.loadSceneNow(0);
        stepFrames(1);
    }
    Vec3 position() const { return camera->transform().position(); }
    void pressN() {
        engine.input().pressKey(engine::Key::N);
        // The frame has to run between press and release, so that the camera's update sees the key
        // go down.
        stepFrames(1);
        engine.input().releaseKey(engine::Key::N);
    }
    GarageCamera* camera = nullptr;
};

TEST_F(GarageCameraTest, StationsWrapForwardAndOnlyStationOneStepsBack) {
    open(false);
    std::vector<int> visited;
    // Four steps over three stations go from 0 to 1, 2, 0 and 1, so the wrap after the last
    // station is covered.
    for (int i = 0; i < 4; ++i) {
        camera->NextTarget();
        visited.push_back(camera->targetPosition);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
    camera->DeActivateTarget();
    EXPECT_EQ(camera->targetPosition, 0);
    camera->NextTarget();
    camera->NextTarget();
    // From station 1 the call went back to 0; from station 2 it changes nothing.
    camera->DeActivateTarget();
    EXPECT_EQ(camera->targetPosition, 2);
}

TEST_F(GarageCameraTest, AGlideLastsOneSecondOverTheSpeed) {
    struct Case {
        float speed;
        int frames;
    } cases[] = {{1.0f, 60}, {2.0f, 30}, {0.5f, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        open(false, c.speed);
        camera->NextTarget();
        int frames = 0;
        // The loop ends only on exact arrival, and the limit keeps a glide that never arrives from
        // hanging the test.
        while (position() != camera->camPosition[1] && frames < 1000) {
            // Inside the loop the camera has not arrived, so it must still be short of x = 10; an
            // overshoot fails here.
            EXPECT_LT(position().x, 10.0f);
            stepFrames(1);
            ++frames;
        }
        // The glide's first step runs when it is asked for, in the frame of the request.
        EXPECT_NEAR(frames + 1, c.frames, 1);
        stepFrames(5);
        EXPECT_EQ(position(), camera->camPosition[1]) << "it stops exactly on the station";
    }
}

TEST_F(GarageCameraTest, GoTargetGlidesToTheCurrentStationWhateverNumberItIsGiven) {
    open(false);
    camera->NextTarget();
    // At speed 1 a glide takes about 60 frames, so 90 leave it finished.
    stepFrames(90);
    // Moved off its station, the camera must visibly glide back to station 1, although the call
    // below passes 2.
    camera->transform().setPosition({0, 0, 0});
    camera->GoTarget(2);
    stepFrames(90);
    EXPECT_EQ(camera->targetPosition, 1);
    EXPECT_EQ(position(), camera->camPosition[1]);
}

TEST_F(GarageCameraTest, WithATargetTheCameraLooksAtItAndTheKeyNMovesOn) {
    open(true);
    const Vec3 lookAt = engine::quatToEuler(engine::lookRotation(Vec3{0, 0, 20} - position()));
    stepFrames(1);
    // The target lies straight ahead, so the look-at heading is 0; one frame toward the target's
    // 90 degrees adds 90 / 60, giving a heading of 1.5 degrees.
    const Vec3 angle = camera->transform().eulerAngles();
    // Angles are compared by the shortest turn between them, so 0 and 360 count as equal.
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(engine::deltaAngle(camera->currentAngle[axis], angle[axis]), 0.0f, 1e-3f) << axis;
    // Eased a frame's fraction from looking at the target toward the target's own heading.
    EXPECT_NEAR(angle.y, lookAt.y + engine::deltaAngle(lookAt.y, 90.0f) / 60.0f, 0.01f);
    pressN();
    EXPECT_EQ(camera->targetPosition, 1);
}

TEST_F(GarageCameraTest, WithoutATargetTheCameraNeitherTurnsNorAnswersTheKeyN) {
    open(false);
    camera->transform().setEulerAngles({10, 20, 0});
    // This also runs a frame, in which an unwanted turn would show.
    pressN();
    EXPECT_EQ(camera->targetPosition, 0);
    const Vec3 angle = camera->transform().eulerAngles();
    EXPECT_NEAR(angle.x, 10.0f, 1e-3f);
    EXPECT_NEAR(angle.y, 20.0f, 1e-3f);
}

TEST_F(GarageCameraTest, TheCameraRemembersItsAngleAtTheEndOfTheFirstFrame) {
    engine.registerScene(0, "garage", [this] {
        engine::GameObject* object = engine::build::empty("Camera");
        object->transform().setEulerAngles({0, 45, 0});
        camera = object->addComponent<GarageCamera>();
    });
    engine.loadSceneNow(0);
    // Loading alone does not fill the field, even though the object is already turned; the first
    // frame does.
    EXPECT_EQ(camera->currentAngle, Vec3(0, 0, 0));
    stepFrames(1);
    EXPECT_NEAR(camera->currentAngle.y, 45.0f, 1e-3f);
}

TEST_F(MenuTest, TheGaragesNextButtonGlidesTheMenuCameraToTheNextVehicle) {
    openMenu();
    click("GarageButton");
    auto* camera = engine.findObjectOfType<GarageCamera>();
    // The checks below index the stations, so a wrong count stops the test here.
    ASSERT_EQ(camera->camPosition.size(), 3u);
    click("NextStationButton");
    stepSeconds(1.1f);
    EXPECT_EQ(camera->transform().position(), camera->camPosition[1]);
    click("FirstStationButton");
    stepSeconds(1.1f);
    EXPECT_EQ(camera->transform().position(), camera->camPosition[0]);
}

// However the garage closes, the pages behind show the first station again, not the vehicle last looked at.
TEST_F(MenuTest, ClosingTheGarageTakesTheCameraBackToTheFirstStation) {
    struct Case {
        const char* name;
        std::function<void()> close;
    } cases[] = {
        {"back button", [this] { click("GarageBackButton"); }},
        {"back key", [this] { pressBack(); }},
        {"a purchase",
         [this] {
             // This covers the bus's price, so the click buys it and closes the garage.
             prefs->setInt(game::keys::Tcoins, 50000);
             click("BusButton");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openMenu();
        click("GarageButton");
        auto* camera = engine.findObjectOfType<GarageCamera>();
        click("NextStationButton");
        // The second click comes when the first glide has barely begun, and the camera must still
        // end on station 2.
        click("NextStationButton");
        stepSeconds(1.1f);
        ASSERT_EQ(camera->transform().position(), camera->camPosition[2]);
        c.close();
        // Closing starts a glide rather than a jump, so the position is compared only after it has
        // had time to end.
        stepSeconds(1.1f);
        EXPECT_FALSE(shown("GaragePanel"));
        EXPECT_EQ(camera->targetPosition, 0);
        EXPECT_EQ(camera->transform().position(), camera->camPosition[0]);
    }
}

}  // namespace
