#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/point_light.h"
#include "platform/engine/scene_builder.h"
#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"
#include "platform/render/scene_light.h"
#include "platform/render/view_math.h"
#include "tests/render/gl_fixture.h"
#include "tests/testkit/temp_dir.h"

namespace {

using engine::Color;
using engine::Shape;
using engine::Vec3;
using rendertest::countPixels;
using rendertest::pixel;
using rendertest::Rgb;

const Color kPanel{0.1f, 0.12f, 0.5f, 1};
const Vec3 kPoleTop{0, 4, 0};

// A small driving scene: grass, a road, a pole, and a HUD panel with text and a button.
class RenderFrameTest : public rendertest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        camera = engine::build::empty("Camera", nullptr, {0, 3, -8});
        camera->addComponent<engine::Camera>();
        camera->transform().lookAt({0, 1, 4});
        auto grass = engine::makeMaterial("grass", Color::hex(0x4f8a3c));
        grass->pattern = engine::Pattern::Grass;
        engine::build::shape("Ground", nullptr, Shape::Plane, {0, 0, 0}, {80, 1, 80}, grass);
        auto road = engine::makeMaterial("road", Color::hex(0x3a3d42));
        road->pattern = engine::Pattern::Road;
        engine::build::shape("Road", nullptr, Shape::Box, {-4, 0.01f, 20}, {7, 0.02f, 60}, road);
        engine::build::shape("Pole", nullptr, Shape::Box, {0, 2, 0}, {0.3f, 4, 0.3f},
                             engine::makeMaterial("pole", Color::hex(0xd02020)));
        engine::GameObject* canvas = engine::ui::canvas("Canvas");
        engine::ui::image("Panel", canvas, {{0, 1}, {20, -20}, {400, 120}}, engine::SpriteName::Panel,
                          kPanel);
        engine::ui::text("Distance", canvas, {{0, 1}, {40, -40}, {360, 80}}, "Distance 123 m", 40);
        engine::ui::button("Pause", canvas, {{1, 0}, {-20, 20}, {120, 120}}, engine::SpriteName::Pause);
        stepFrames(1);
    }
    // Where a world point lands on the picture.
    glm::ivec2 onScreen(Vec3 world) const {
        render::CameraView view =
            render::cameraView(*camera->getComponent<engine::Camera>(),
                               static_cast<float>(rendertest::kWidth) / rendertest::kHeight, 1000);
        glm::vec4 clip = view.viewProjection * glm::vec4(world, 1);
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * rendertest::kWidth),
                static_cast<int>((0.5f - ndc.y * 0.5f) * rendertest::kHeight)};
    }
    // On the picture, where the sun throws the point at three quarters of a pole's height onto the ground.
    glm::ivec2 shadowOf(Vec3 top) const {
        const Vec3 sun = glm::normalize(Vec3(0.4f, -1.0f, 0.55f));
        const Vec3 high{top.x, top.y * 0.75f, top.z};
        return onScreen(high + sun * (high.y / -sun.y));
    }
    // Whether a pixel is in shadow: clearly darker than on a picture drawn without shadows.
    static bool shaded(const render::Picture& flat, const render::Picture& picture, glm::ivec2 at) {
        return pixel(picture, at.x, at.y).luma() < pixel(flat, at.x, at.y).luma() * 0.85;
    }
    engine::GameObject* camera = nullptr;
};

TEST_F(RenderFrameTest, SkyGroundSceneAndUiAllDrawAtEveryQuality) {
    for (int quality : {2, 3, 5}) {
        SCOPED_TRACE("quality " + std::to_string(quality));
        render::Picture picture = draw(quality);
        Rgb sky = pixel(picture, 800, 100);
        EXPECT_GT(sky.b, sky.r);
        EXPECT_GT(sky.b, 150);
        Rgb grass = pixel(picture, 1000, 600);
        EXPECT_GT(grass.g, grass.r);
        EXPECT_GT(grass.g, grass.b);
        Rgb road = pixel(picture, 300, 650);
        EXPECT_LT(std::abs(road.r - road.b), 20) << "asphalt is grey";
        EXPECT_LT(road.luma(), 110);
        glm::ivec2 pole = onScreen({0, 2.5f, 0});
        Rgb red = pixel(picture, pole.x, pole.y);
        EXPECT_GT(red.r, 2 * red.g);
        Rgb panel = pixel(picture, 30, 130);
        EXPECT_NEAR(panel.b, 0.5 * 255 * 0.95, 25) << "the panel's own colour, not the sky's";
        EXPECT_LT(panel.r, 50);
        int letters = countPixels(picture, 40, 40, 400, 120, [](Rgb p) { return p.luma() > 200; });
        EXPECT_GT(letters, 800) << "white text on the panel";
        int icon = countPixels(picture, 1140, 580, 1260, 700, [](Rgb p) { return p.luma() > 220; });
        EXPECT_GT(icon, 300) << "the pause bars";
        EXPECT_GT(rendertest::distinctColours(picture), 1000u);
    }
}

// The sun's disc shows where the sun stands by day, and not at night, at every quality level.
TEST_F(RenderFrameTest, TheSunsDiscShowsByDayWhereTheViewTurnsToIt) {
    if (IsSkipped()) return;
    camera->transform().lookAt(camera->transform().position() - render::kSunDirection * 100.0f);
    const int middleX = rendertest::kWidth / 2, middleY = rendertest::kHeight / 2;
    for (int quality : {2, 3, 5})
        for (Color background : {Color::hex(0x87b6e0), Color::hex(0x101a30)}) {
            camera->getComponent<engine::Camera>()->background = background;
            render::Picture picture = draw(quality);
            Rgb sun = pixel(picture, middleX, middleY), beside = pixel(picture, middleX + 120, middleY);
            const bool day = background.b > 0.5f;
            EXPECT_EQ(sun.r > beside.r + 40, day) << "quality " << quality << (day ? " by day" : " at night");
        }
}

TEST_F(RenderFrameTest, ShadowsComeWithTheHigherQualityWithoutARestart) {
    // The sun shines down and toward +x/+z; the pole's top casts onto the ground at this point.
    Vec3 sun = glm::normalize(Vec3(0.4f, -1.0f, 0.55f));
    Vec3 shadowed = kPoleTop * 0.75f + sun * (kPoleTop.y * 0.75f / -sun.y);
    glm::ivec2 spot = onScreen(shadowed);
    int flat = pixel(draw(2), spot.x, spot.y).luma();
    int shaded = pixel(draw(5), spot.x, spot.y).luma();
    EXPECT_LT(shaded, flat * 0.85) << "at " << spot.x << "," << spot.y;
    EXPECT_EQ(pixel(draw(2), spot.x, spot.y).luma(), flat) << "and back again";
}

TEST_F(RenderFrameTest, AShadowMovesWithItsCasterAndGoesWithIt) {
    // The shadow map keeps what stands still from frame to frame: a caster that moves or goes must not
    // leave its old shadow behind, and what stays keeps its shadow.
    engine::build::shape("Still pole", nullptr, Shape::Box, {-5, 2, 0}, {0.3f, 4, 0.3f},
                         engine::makeMaterial("pole", Color::hex(0x2020d0)));
    stepFrames(1);
    const glm::ivec2 before = shadowOf(kPoleTop), after = shadowOf(kPoleTop + Vec3(3, 0, 0)),
                     still = shadowOf(Vec3(-5, 4, 0));
    const render::Picture flat = draw(2);
    auto shaded = [&](const render::Picture& picture, glm::ivec2 at) {
        return RenderFrameTest::shaded(flat, picture, at);
    };
    for (int frame = 0; frame < 3; ++frame) draw(5);
    render::Picture standing = draw(5);
    EXPECT_TRUE(shaded(standing, before));
    EXPECT_FALSE(shaded(standing, after));
    EXPECT_TRUE(shaded(standing, still));
    engine::GameObject* pole = engine.find("Pole");
    pole->transform().setPosition(pole->transform().position() + Vec3(3, 0, 0));
    for (int frame = 0; frame < 3; ++frame) {
        render::Picture moved = draw(5);
        EXPECT_FALSE(shaded(moved, before)) << "frame " << frame << " after the move";
        EXPECT_TRUE(shaded(moved, after)) << "frame " << frame << " after the move";
        EXPECT_TRUE(shaded(moved, still)) << "frame " << frame << " after the move";
    }
    // Moving on in every frame, as a driven car does: each frame's map is mended where the caster was drawn
    // the frame before.
    glm::ivec2 last = after;
    for (int frame = 1; frame <= 3; ++frame) {
        const Vec3 step(0, 0, 3.0f * static_cast<float>(frame));
        pole->transform().setPosition(Vec3(3, 2, 0) + step);
        const render::Picture driving = draw(5);
        const glm::ivec2 now = shadowOf(kPoleTop + Vec3(3, 0, 0) + step);
        EXPECT_FALSE(shaded(driving, last)) << "frame " << frame << " of driving on";
        EXPECT_TRUE(shaded(driving, now)) << "frame " << frame << " of driving on";
        EXPECT_TRUE(shaded(driving, still)) << "frame " << frame << " of driving on";
        last = now;
    }
    pole->setActive(false);
    stepFrames(1);
    render::Picture gone = draw(5);
    EXPECT_FALSE(shaded(gone, last));
    EXPECT_FALSE(shaded(gone, after));
    EXPECT_TRUE(shaded(gone, still));
}

TEST_F(RenderFrameTest, AStillShadowUnderWhereACasterMovedComesBackWhole) {
    // What moves is drawn into the one map over texels saved first, which the next frame puts back: a still
    // shadow that lay under the moving caster's footprint must come back at its own place, and the moving
    // caster must leave nothing where it was.
    engine::build::shape("Still pole", nullptr, Shape::Box, {-1.5f, 2, 0.5f}, {0.3f, 4, 0.3f},
                         engine::makeMaterial("pole", Color::hex(0x2020d0)));
    stepFrames(1);
    const glm::ivec2 still = shadowOf(Vec3(-1.5f, 4, 0.5f));
    const render::Picture flat = draw(2);
    auto shaded = [&](const render::Picture& picture, glm::ivec2 at) {
        return RenderFrameTest::shaded(flat, picture, at);
    };
    for (int frame = 0; frame < 3; ++frame) draw(5);
    engine::GameObject* pole = engine.find("Pole");
    // Moving on the spot first, so its footprint covers the still pole beside it; then away, a step a frame.
    glm::ivec2 last = shadowOf(kPoleTop);
    for (float z : {0.01f, 4.0f, 8.0f, 12.0f}) {
        pole->transform().setPosition(Vec3(0, 2, z));
        const render::Picture moving = draw(5);
        const glm::ivec2 now = shadowOf(kPoleTop + Vec3(0, 0, z));
        EXPECT_TRUE(shaded(moving, still)) << "with the pole at z " << z;
        EXPECT_TRUE(shaded(moving, now)) << "with the pole at z " << z;
        if (now != last) {
            EXPECT_FALSE(shaded(moving, last)) << "with the pole at z " << z;
        }
        last = now;
    }
}

TEST_F(RenderFrameTest, ACasterBehindTheCameraStillCastsItsShadowIntoTheView) {
    // A sign high above and behind the camera, out of the view; the sun throws its shadow onto the grass
    // ahead.
    const Vec3 sign{-14, 30, -16};
    engine::build::shape("Sign", nullptr, Shape::Box, sign, {2, 0.3f, 2},
                         engine::makeMaterial("sign", Color::hex(0x2020d0)));
    stepFrames(1);
    const Vec3 sun = glm::normalize(Vec3(0.4f, -1.0f, 0.55f));
    const glm::ivec2 spot = onScreen(sign + sun * (sign.y / -sun.y));
    ASSERT_TRUE(spot.x > 0 && spot.x < rendertest::kWidth && spot.y > 0 && spot.y < rendertest::kHeight);
    const int flat = pixel(draw(2), spot.x, spot.y).luma();
    EXPECT_LT(pixel(draw(5), spot.x, spot.y).luma(), flat * 0.85) << "at " << spot.x << "," << spot.y;
}

TEST_F(RenderFrameTest, AHighCameraLookingDownSeesShadowsOnTheGroundItLooksAt) {
    // A roof on a stand: from high above, at an overview's or a fly-over's height and from several sides, its
    // shadow lies on the grass the camera looks at, far from the view's first few metres.
    const Vec3 roof{6, 5, 10};
    engine::GameObject* caster = engine::build::shape("Roof", nullptr, Shape::Box, roof, {4, 0.3f, 4},
                                                      engine::makeMaterial("roof", Color::hex(0x2020d0)));
    const Vec3 sun = glm::normalize(Vec3(0.4f, -1.0f, 0.55f));
    const Vec3 shadow = roof + sun * (roof.y / -sun.y);
    struct Case {
        const char* view;
        Vec3 from;
    } cases[] = {{"facing the sun", {45, 60, 45}},
                 {"ahead at a fly-over's pitch", {0, 60, 50}},
                 {"from the side", {64, 60, 0}}};
    for (const Case& c : cases)
        for (int quality : {3, 5}) {
            SCOPED_TRACE(std::string(c.view) + " at quality " + std::to_string(quality));
            camera->transform().setPosition(shadow + c.from);
            camera->transform().lookAt(shadow);
            caster->setActive(true);
            stepFrames(1);
            const glm::ivec2 spot = onScreen(shadow);
            const int shaded = pixel(draw(quality), spot.x, spot.y).luma();
            caster->setActive(false);
            stepFrames(1);
            const int flat = pixel(draw(quality), spot.x, spot.y).luma();
            EXPECT_LT(shaded, flat * 0.85) << "at " << spot.x << "," << spot.y;
        }
}

// A pool is drawn in passes over ever smaller discs: its light still falls off evenly from the lamp's foot
// to its rim, with no ring where a pass ends.
TEST_F(RenderFrameTest, ALampsPoolFadesEvenlyFromItsFootToItsRim) {
    camera->getComponent<engine::Camera>()->background = Color::hex(0x0d1430);
    engine::build::empty("Lamp", nullptr, {-5.5f, 4, 10})->addComponent<engine::PointLight>();
    stepFrames(1);
    for (int quality : {3, 5}) {
        SCOPED_TRACE("quality " + std::to_string(quality));
        const render::Picture picture = draw(quality);
        std::vector<int> lumas;
        for (float z = 10; z <= 26; z += 0.25f) {
            const glm::ivec2 at = onScreen({-5.5f, 0.02f, z});
            lumas.push_back(pixel(picture, at.x, at.y).luma());
        }
        EXPECT_GT(lumas.front(), lumas.back() + 35) << "bright under the lamp, dark past its reach";
        for (size_t i = 1; i < lumas.size(); ++i) {
            EXPECT_LE(lumas[i], lumas[i - 1] + 2) << "step " << i;
            EXPECT_GE(lumas[i], lumas[i - 1] - 4) << "step " << i;
        }
    }
}

TEST_F(RenderFrameTest, AtNightStreetLampsLightTheRoadFromTheMiddleQualityAndWindowsGlow) {
    camera->getComponent<engine::Camera>()->background = Color::hex(0x0d1430);
    auto facade = engine::makeMaterial("facade", Color::hex(0x34495e));
    facade->pattern = engine::Pattern::Windows;
    engine::build::shape("Building", nullptr, Shape::Box, {8, 6, 30}, {10, 12, 6}, facade);
    const Vec3 underLamp{-4, 0.02f, 10};
    engine::build::empty("Lamp", nullptr, underLamp + Vec3(0, 4, 0))->addComponent<engine::PointLight>();
    stepFrames(1);
    glm::ivec2 spot = onScreen(underLamp), far = onScreen({-4, 0.02f, 40});
    render::Picture plain = draw(2), lit = draw(3);
    EXPECT_GT(pixel(lit, spot.x, spot.y).luma(), pixel(plain, spot.x, spot.y).luma() + 40)
        << "the lamp's pool";
    EXPECT_LT(pixel(plain, spot.x, spot.y).luma(), 60) << "a dark night without it";
    EXPECT_NEAR(pixel(lit, far.x, far.y).luma(), pixel(plain, far.x, far.y).luma(), 6)
        << "out of the lamp's reach";
    // A small thing standing in the pool is lit by the lamp as a whole: its foot no brighter than its top.
    engine::build::shape("Post", nullptr, Shape::Box, {-2.5f, 0.3f, 10}, {0.4f, 0.6f, 0.4f},
                         engine::makeMaterial("post", Color::hex(0x808080)));
    stepFrames(1);
    glm::ivec2 foot = onScreen({-2.5f, 0.06f, 9.79f}), top = onScreen({-2.5f, 0.5f, 9.79f});
    render::Picture post = draw(3);
    EXPECT_LT(pixel(post, foot.x, foot.y).luma(), pixel(post, top.x, top.y).luma() + 20);
    // A large block's roof, above the pools, takes the lamp's light at its corners.
    engine::build::shape("Block", nullptr, Shape::Box, {5, 0.75f, 6}, {6, 1.5f, 6},
                         engine::makeMaterial("block", Color::hex(0x808080)));
    engine::build::empty("Lamp", nullptr, {5, 4.5f, 6})->addComponent<engine::PointLight>();
    stepFrames(1);
    glm::ivec2 roof = onScreen({5, 1.5f, 5});
    EXPECT_GT(pixel(draw(3), roof.x, roof.y).luma(), pixel(draw(2), roof.x, roof.y).luma() + 20);
    auto warm = [](Rgb p) { return p.r > 170 && p.g > 140 && p.b < p.g - 30; };
    glm::ivec2 low = onScreen({3, 0, 27}), high = onScreen({13, 12, 27});
    auto warmOnFacade = [&] { return countPixels(draw(3), low.x, high.y, high.x, low.y, warm); };
    EXPECT_LT(warmOnFacade(), 20);
    facade->pattern = engine::Pattern::LitWindows;
    EXPECT_GT(warmOnFacade(), 300) << "lit windows";
}

// A road's markings lie on its top along its longer side, whichever way the box is turned: two edge lines
// 0.35 m in from its long edges, none across its ends.
TEST_F(RenderFrameTest, RoadLinesRunAlongTheLongerSideOfTheTopFace) {
    auto road = engine::makeMaterial("road", Color::hex(0x3a3d42));
    road->pattern = engine::Pattern::Road;
    const float top = 0.3f;
    engine::build::shape("Along z", nullptr, Shape::Box, {-6, top / 2, 0}, {7, top, 16}, road);
    engine::build::shape("Along x", nullptr, Shape::Box, {8, top / 2, 0}, {16, top, 7}, road);
    camera->transform().setPosition({1, 24, -1});
    camera->transform().lookAt({1, 0, 0});
    stepFrames(1);
    render::Picture picture = draw(2);
    auto luma = [&](float x, float z) {
        glm::ivec2 at = onScreen({x, top, z});
        return pixel(picture, at.x, at.y).luma();
    };
    struct Spot {
        const char* what;
        float x, z;
        bool line;
    };
    for (const Spot& spot : {Spot{"edge line of the road along z", -6 + 3.15f, 2, true},
                             Spot{"its other edge line", -6 - 3.15f, -2, true},
                             Spot{"between its lines", -6 + 1.6f, 2, false},
                             Spot{"across its end", -6 + 1.6f, 8 - 0.35f, false},
                             Spot{"edge line of the road along x", 11, 3.15f, true},
                             Spot{"its other edge line", 5, -3.15f, true},
                             Spot{"between its lines", 11, 1.6f, false},
                             Spot{"across its end", 16 - 0.35f, 1.6f, false}}) {
        if (spot.line)
            EXPECT_GT(luma(spot.x, spot.z), 150) << spot.what;
        else
            EXPECT_LT(luma(spot.x, spot.z), 90) << spot.what;
    }
}

// The noisy grounds scale the colour by their noise: over a patch of ground near the camera the ratio to the
// plain colour's picture stays within what each pattern's noise can reach, and spreads over a good part of
// it.
TEST_F(RenderFrameTest, NoisyGroundsVaryTheirColourByWhatTheirNoiseReaches) {
    engine::Material& ground = *engine.find("Ground")->getComponent<engine::MeshRenderer>()->material;
    ground.color = Color::hex(0xb0b0b0);
    ground.pattern = engine::Pattern::Plain;
    const render::Picture plain = draw(2);
    struct Case {
        engine::Pattern pattern;
        float lowest, highest, spread;
    };
    // Snow's blue hollows lower the grey's luma by up to 0.024 of white; its 6 % grain is what spreads.
    for (const Case& c : {Case{engine::Pattern::Grass, 0.82f, 1.12f, 0.1f},
                          Case{engine::Pattern::Sand, 0.86f, 1.12f, 0.05f},
                          Case{engine::Pattern::Snow, 0.89f, 0.99f, 0.015f}}) {
        SCOPED_TRACE("pattern " + std::to_string(static_cast<int>(c.pattern)));
        ground.pattern = c.pattern;
        const render::Picture picture = draw(2);
        std::vector<float> ratios;
        for (int y = 450; y < 700; y += 5)
            for (int x = 800; x < 1100; x += 5)
                ratios.push_back(static_cast<float>(pixel(picture, x, y).luma()) / pixel(plain, x, y).luma());
        std::sort(ratios.begin(), ratios.end());
        const float low = ratios[ratios.size() / 20], high = ratios[ratios.size() * 19 / 20];
        EXPECT_GE(ratios.front(), c.lowest - 0.02f);
        EXPECT_LE(ratios.back(), c.highest + 0.02f);
        EXPECT_GE(high - low, c.spread) << "from " << low << " to " << high;
    }
}

TEST_F(RenderFrameTest, MaterialColourChangesShowInTheNextFrame) {
    glm::ivec2 pole = onScreen({0, 2.5f, 0});
    engine.find("Pole")->getComponent<engine::MeshRenderer>()->material->color = Color::hex(0x2040e0);
    Rgb blue = pixel(draw(2), pole.x, pole.y);
    EXPECT_GT(blue.b, 2 * blue.r);
}

TEST_F(RenderFrameTest, ScreenshotsAreWrittenAsPng) {
    testkit::TempDir dir;
    render::Picture picture = draw(2);
    std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(render::writePng(picture, path));
    int w = 0, h = 0, channels = 0;
    unsigned char* loaded = stbi_load(path.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(w, rendertest::kWidth);
    EXPECT_EQ(h, rendertest::kHeight);
    const size_t at = (200 * static_cast<size_t>(w) + 640) * 3;
    EXPECT_EQ(loaded[at], picture.rgb[at]) << "the top row comes first";
    stbi_image_free(loaded);
    // The window's own screenshots go from the framebuffer to the file a band of rows at a time.
    std::string streamed = (dir / "streamed.png").string();
    ASSERT_TRUE(render::writeFramebufferPng(rendertest::kWidth, rendertest::kHeight, streamed));
    loaded = stbi_load(streamed.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(loaded, loaded + picture.rgb.size()), picture.rgb);
    stbi_image_free(loaded);
    EXPECT_FALSE(render::writePng(picture, (dir / "missing" / "shot.png").string()));
    EXPECT_FALSE(render::writeFramebufferPng(rendertest::kWidth, rendertest::kHeight,
                                             (dir / "missing" / "streamed.png").string()));
    EXPECT_TRUE(log.contains("Screenshot could not be written"));
}

TEST_F(RenderFrameTest, ANarrowerWindowGrowsTheCanvasAndKeepsWidgetsInTheirCorner) {
    engine.device().setQualityLevel(2);
    renderer->renderFrame(engine, 1280, 720);
    render::Picture wide = render::readFramebuffer(1280, 720);
    // A 4:3 window: the canvas becomes 1280x960 drawn into 960x720, the top-left panel stays in its corner at
    // three quarters of its size.
    engine.device().setScreenSize(960, 720);
    renderer->renderFrame(engine, 960, 720);
    render::Picture narrow = render::readFramebuffer(960, 720);
    int panelWide =
        countPixels(wide, 0, 0, 640, 200, [](Rgb p) { return p.b > 100 && p.r < 50 && p.g < 60; });
    int panelNarrow =
        countPixels(narrow, 0, 0, 480, 200, [](Rgb p) { return p.b > 100 && p.r < 50 && p.g < 60; });
    EXPECT_NEAR(panelNarrow, panelWide * 0.75 * 0.75, panelWide * 0.1);
}

// A tall bar in the middle of the canvas, then the same bar turned a quarter round (the steering wheel turns
// so).
TEST_F(RenderFrameTest, ATurnedWidgetIsDrawnTurned) {
    engine::GameObject* canvas = engine::ui::canvas("Turned", 5);
    engine::Image* bar = engine::ui::image("Bar", canvas, {{0.5f, 0.5f}, {0, 0}, {40, 300}},
                                           engine::SpriteName::Panel, Color{0.9f, 0.1f, 0.1f, 1});
    auto red = [](Rgb p) { return p.r > 150 && p.g < 80; };
    for (float turn : {0.0f, 90.0f, -90.0f}) {
        bar->transform().setLocalEulerAngles({0, 0, turn});
        render::Picture picture = draw(2);
        const bool upright = turn == 0.0f;
        EXPECT_EQ(red(pixel(picture, 640, 360 - 120)), upright) << turn;
        EXPECT_EQ(red(pixel(picture, 640 + 120, 360)), !upright) << turn;
        EXPECT_EQ(red(pixel(picture, 640 - 120, 360)), !upright) << turn;
    }
}

}  // namespace
