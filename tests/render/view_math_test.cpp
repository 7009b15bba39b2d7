#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/render/view_math.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class ViewMathTest : public testkit::EngineTest {
protected:
    render::CameraView viewFrom(Vec3 position, Vec3 target, float maxDistance = 1000.0f) {
        engine::GameObject* object = engine::GameObject::create("Camera");
        auto* camera = object->addComponent<engine::Camera>();
        object->transform().setPosition(position);
        object->transform().lookAt(target);
        return render::cameraView(*camera, 16.0f / 9.0f, maxDistance);
    }
    static glm::vec3 ndc(const render::CameraView& view, Vec3 world) {
        glm::vec4 clip = view.viewProjection * glm::vec4(world, 1);
        return glm::vec3(clip) / clip.w;
    }
};

TEST_F(ViewMathTest, LooksDownPlusZWithXRightAndYUp) {
    render::CameraView view = viewFrom({0, 0, 0}, {0, 0, 10});
    EXPECT_NEAR(ndc(view, {0, 0, 10}).x, 0.0f, 1e-5f);
    EXPECT_GT(ndc(view, {1, 0, 10}).x, 0.0f) << "+X is on the right";
    EXPECT_GT(ndc(view, {0, 1, 10}).y, 0.0f) << "+Y is up";
    EXPECT_LT(ndc(view, {0, 0, 5}).z, ndc(view, {0, 0, 50}).z) << "nearer is smaller depth";
}

TEST_F(ViewMathTest, FrustumKeepsWhatIsAheadAndDropsWhatIsBehindOrBeyondTheFarPlane) {
    render::CameraView view = viewFrom({0, 2, -10}, {0, 0, 0}, 100.0f);
    render::Frustum frustum(view.viewProjection);
    EXPECT_TRUE(frustum.intersectsSphere({0, 0, 0}, 1));
    EXPECT_FALSE(frustum.intersectsSphere({0, 0, -30}, 1)) << "behind";
    EXPECT_FALSE(frustum.intersectsSphere({0, 0, 150}, 1)) << "past the draw distance";
    EXPECT_TRUE(frustum.intersectsSphere({0, 0, -30}, 25)) << "a big object reaching into view";
}

TEST(CanvasViewport, LetterboxesTheReferenceCanvasAndMapsPointsBack) {
    struct Case {
        int width, height;
        render::CanvasViewport expected;
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {1920, 1080, {0, 0, 1920, 1080}},
        {1280, 1024, {0, 152, 1280, 720}},
        {1600, 720, {160, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        render::CanvasViewport v = render::canvasViewport(c.width, c.height);
        EXPECT_EQ(v.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(v.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(v.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(v.height, c.expected.height) << c.width << "x" << c.height;
        // The window's centre is the canvas's centre; its top left corner is the canvas's top left or beyond.
        Vec2 middle = v.toCanvas({0.5f, 0.5f}, c.width, c.height);
        EXPECT_NEAR(middle.x, 640, 0.5f);
        EXPECT_NEAR(middle.y, 360, 0.5f);
        Vec2 corner = v.toCanvas({0, 0}, c.width, c.height);
        EXPECT_LE(corner.x, 0.5f);
        EXPECT_GE(corner.y, 719.5f);
    }
}

}  // namespace
