/*
 * Drives the first level by script, draws it in a hidden window and checks that the car and the
 * HUD really appear. It draws the same moment three times: complete, without the car and without
 * the HUD. Where an object shows, hiding it must change enough pixels in its part of the screen.
 */
#include <sstream>

#include "app/driver/automation_driver.h"
#include "app/driver/game_session.h"
#include "platform/engine/camera.h"
#include "platform/vehicle/chase_camera.h"
#include "tests/render/gl_fixture.h"
#include "tests/testkit/temp_dir.h"

namespace {

using rendertest::Rgb;

/// Pixels that differ between two pictures inside a box (x, y from the top left).
int changedPixels(const render::Picture& a, const render::Picture& b, int x0, int y0, int x1, int y1) {
    // The right and bottom edges are left out, so a box from 440 to 840 is 400 pixels wide.
    int changed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgb p = rendertest::pixel(a, x, y), q = rendertest::pixel(b, x, y);
            // Adds up the differences of the three channels: 10 + 10 + 10 = 30 still counts as
            // equal, 11 + 10 + 10 = 31 does not.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++changed;
        }
    return changed;
}

// The first level after its intro, the engine started and a few seconds of driving: the picture shows the
// car on the road from the chase camera with the HUD over it.
TEST(LevelScreenshot, ShowsTheCarFromTheChaseCameraUnderTheHud) {
    testkit::TempDir dir;
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dir.path().string();
    app::GameSession session(options);
    auto window = rendertest::openTestWindow();
    if (!window) GTEST_SKIP() << "no display";
    // Declared after the window so that it is destroyed first, while the window it draws into
    // still exists.
    render::Renderer renderer(window->dialect());
    std::ostringstream out, err;
    app::AutomationDriver driver(session, out, 1.0f / 60.0f);
    std::istringstream script(
        "pref set int Mode 1\npref set int LevelID 0\npref set int CarID 0\nscene 1\nseconds 8\n"
        "call LevelManager.startEngineButton\nkey down up\nseconds 3\nkey up up\ntext DistanceText\n");
    ASSERT_EQ(driver.run(script, err), 0) << err.str();
    // Makes sure the script printed the distance at all; without this the next check would also
    // pass on empty output.
    EXPECT_NE(out.str().find("text DistanceText "), std::string::npos);
    EXPECT_EQ(out.str().find("text DistanceText 0 M"), std::string::npos) << "the car has moved";

    engine::Engine& engine = session.engine();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->getComponent<vehicle::ChaseCamera>(), nullptr) << "the chase camera is the one drawn";
    // Draws without stepping the engine, so two pictures differ only by what was switched on or
    // off between them.
    auto draw = [&] {
        renderer.renderFrame(engine, rendertest::kWidth, rendertest::kHeight);
        return render::readFramebuffer(rendertest::kWidth, rendertest::kHeight);
    };
    render::Picture full = draw();
    EXPECT_GT(rendertest::distinctColours(full), 3000u);

    engine::GameObject* car = engine.findWithTag("Player");
    ASSERT_NE(car, nullptr);
    car->setActive(false);
    render::Picture withoutCar = draw();
    // Shown again before the next picture, or the HUD comparison would count the car's pixels too.
    car->setActive(true);
    // The box holds 400 x 320 = 128000 pixels, so about 8 percent of them must change.
    EXPECT_GT(changedPixels(full, withoutCar, 440, 200, 840, 520), 10000) << "the car fills the middle";

    engine::GameObject* hud = engine.find("HUD");
    ASSERT_NE(hud, nullptr);
    hud->setActive(false);
    render::Picture withoutHud = draw();
    hud->setActive(true);
    EXPECT_GT(changedPixels(full, withoutHud, 0, 0, 320, 200), 4000) << "buttons, distance and gear top left";
    EXPECT_GT(changedPixels(full, withoutHud, 500, 0, 780, 120), 2000) << "stage and clock";
    // 380 x 70 = 26600 pixels, of which 3000 is about 11 percent.
    EXPECT_GT(changedPixels(full, withoutHud, 900, 20, 1280, 90), 3000) << "the energy bar";
}

}  // namespace
