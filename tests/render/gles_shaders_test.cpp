/*
 * Builds one scene that uses every surface pattern, every modelled shape, a lamp, a transparent
 * object and several UI fills, then draws it in an OpenGL ES window. The scene is stepped once and
 * drawn under two skies at three quality levels, which makes six pictures. Each must hold many
 * colours. A last picture looks at the sun.
 */
#include "platform/engine/camera.h"
#include "platform/engine/point_light.h"
#include "platform/engine/scene_builder.h"
#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"
#include "platform/render/scene_light.h"
#include "platform/render/shape_mesh.h"
#include "tests/render/gl_fixture.h"

namespace {

// Counts from the last enumerator, so this holds only while Kerb stays last; a pattern added after
// it would not be drawn here.
constexpr int kPatternCount = static_cast<int>(engine::Pattern::Kerb) + 1;

class GlesShadersTest : public rendertest::GlTest {
protected:
    // Replaces the base SetUp so that the window is asked for a "gles" context instead of the
    // default one.
    void SetUp() override { openWindow({"gles", rendertest::kWidth, rendertest::kHeight, true, true}); }
};

// Every program the renderer can build, compiled as GLSL ES 3.00 under an OpenGL ES 3.0 context: the
// shaders keep to the subset a phone accepts.
TEST_F(GlesShadersTest, EveryProgramBuildsAndDrawsUnderOpenGlEs) {
    if (IsSkipped()) return;
    // A window that came up with another dialect would compile other shader text and prove nothing
    // about ES.
    if (window->dialect() != render::GlslDialect::Es300) GTEST_SKIP() << "no OpenGL ES context here";
    engine::GameObject* camera = engine::build::empty("Camera", nullptr, {0, 4, -12});
    camera->addComponent<engine::Camera>();
    camera->transform().lookAt({0, 0, 0});
    float x = -13;
    for (int pattern = 0; pattern < kPatternCount; ++pattern) {
        // A new material for each box, since the pattern is set on the material; the shapes
        // further down can share one paint.
        auto material = engine::makeMaterial("pattern", engine::Color::hex(0x808890));
        material->pattern = static_cast<engine::Pattern>(pattern);
        engine::build::shape("pattern", nullptr, engine::Shape::Box, {x, 0.5f, 0}, {1.8f, 1, 6}, material);
        // Boxes stand two units apart: pattern 0 at x = -13, pattern 1 at -11, pattern 2 at -9.
        x += 2;
    }
    // Every modelled shape once, glossy, and a lamp so that the lamp-lit programs are built too.
    auto paint = engine::makeMaterial("paint", engine::Color::hex(0xc03030));
    paint->gloss = 0.6f;
    for (int shape = 0; shape < render::kShapeCount; ++shape)
        engine::build::shape("shape", nullptr, static_cast<engine::Shape>(shape), {shape - 14.0f, 1.5f, 3},
                             {0.9f, 0.9f, 0.9f}, paint);
    engine::build::empty("Lamp", nullptr, {0, 3, 0})->addComponent<engine::PointLight>();
    // The alpha of 0.5 makes this the see-through object of the scene.
    engine::build::shape("glass", nullptr, engine::Shape::Sphere, {0, 2, 0}, {1, 1, 1},
                         engine::makeMaterial("glass", {0.5f, 0.7f, 1, 0.5f}, true));
    engine::GameObject* canvas = engine::ui::canvas("Canvas");
    engine::ui::button("Play", canvas, {{0.5f, 0.5f}, {0, 0}, {240, 80}}, engine::SpriteName::Button, "PLAY");
    engine::Image* timer =
        engine::ui::image("Timer", canvas, {{0, 0}, {20, 20}, {100, 100}}, engine::SpriteName::Coin);
    timer->fillMethod = engine::FillMethod::Radial;
    timer->fillAmount = 0.6f;
    engine::Image* ring =
        engine::ui::image("Ring", canvas, {{1, 0}, {-20, 20}, {100, 100}}, engine::SpriteName::Bar);
    // The fill amount stays at its default here, while the timer above is cut to 0.6.
    ring->fillMethod = engine::FillMethod::Radial;
    stepFrames(1);
    for (engine::Color sky : {engine::Color::hex(0x87b6e0), engine::Color::hex(0x0d1430)}) {
        camera->getComponent<engine::Camera>()->background = sky;
        for (int quality : {2, 3, 5}) {
            render::Picture picture = draw(quality);
            EXPECT_GT(rendertest::distinctColours(picture), 500u) << "quality " << quality;
        }
    }
    // The sky with the sun's disc, which is drawn only while the sun is in view.
    camera->getComponent<engine::Camera>()->background = engine::Color::hex(0x87b6e0);
    // Looks at a point 100 units against kSunDirection, which is where the sun stands. The
    // background was set back first because the loop ended on the dark sky.
    camera->transform().lookAt(camera->transform().position() - render::kSunDirection * 100.0f);
    // The bar drops from 500 to 20 because this view is mainly sky.
    EXPECT_GT(rendertest::distinctColours(draw(2)), 20u);
}

}  // namespace
