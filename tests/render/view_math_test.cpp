/*
 * Checks the view maths: camera matrices, frustum tests, directions on the screen and the mapping
 * from window to canvas. The camera tests place a real Camera component, turn it into a CameraView
 * and then project points or query against the result. The canvas tests work on plain numbers and
 * so need no engine fixture.
 */
#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/render/view_math.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class ViewMathTest : public testkit::EngineTest {
protected:
    // Each call creates another camera object, so a test can hold several views at once. The
    // aspect is fixed at 16:9, and maxDistance sets how far the view reaches.
    render::CameraView viewFrom(Vec3 position, Vec3 target, float maxDistance = 1000.0f) {
        engine::GameObject* object = engine::GameObject::create("Camera");
        auto* camera = object->addComponent<engine::Camera>();
        object->transform().setPosition(position);
        object->transform().lookAt(target);
        return render::cameraView(*camera, 16.0f / 9.0f, maxDistance);
    }
    // Divides by w to get from clip space to normalized coordinates, so the point must not lie in
    // the eye's own plane, where w is zero.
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
    // The eye is at z = -10, so this sphere is about 160 units away against a reach of 100, far
    // more than its radius of 1 can bridge.
    EXPECT_FALSE(frustum.intersectsSphere({0, 0, 150}, 1)) << "past the draw distance";
    // The same centre as the rejected sphere, 20 units behind the eye in z, but a radius of 25
    // carries it to z = -5, past the eye.
    EXPECT_TRUE(frustum.intersectsSphere({0, 0, -30}, 25)) << "a big object reaching into view";
}

TEST_F(ViewMathTest, ADirectionIsInViewOnlyWhereItMeetsTheScreenOrItsMargin) {
    render::CameraView view = viewFrom({5, 2, -10}, {5, 2, 0});
    struct Case {
        Vec3 direction;
        // Room added around the screen's edges. A direction that rises 5 units for each unit ahead
        // misses at margin 0 and passes at 10, while one pointing backwards fails even at 100.
        float margin;
        bool inView;
    } cases[] = {
        {{0, 0, 1}, 0.0f, true},        {{0, 0, -1}, 0.5f, false},     {{1, 0, 0}, 0.5f, false},
        {{0, 0.1f, 1}, 0.0f, true},     {{0, 1, 0.2f}, 0.0f, false},   {{0, 1, 0.2f}, 10.0f, true},
        {{0, -0.1f, 1}, 0.0f, true},    {{0, 1, -1}, 100.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render::directionInView(view, glm::normalize(c.direction), c.margin), c.inView)
            << c.direction.x << " " << c.direction.y << " " << c.direction.z << " margin " << c.margin;
    }
    // Where the eye stands does not matter for a direction.
    render::CameraView moved = viewFrom({500, 80, 300}, {500, 80, 310});
    EXPECT_TRUE(render::directionInView(moved, {0, 0, 1}, 0.0f));
}

TEST(CanvasViewport, GrowsTheReferenceCanvasToTheWindowAndMapsPointsBack) {
    struct Case {
        int width, height;
        // The scale is the smaller of width / 1280 and height / 720, and the canvas is the window
        // divided by it, so neither side falls below the reference. For 1024x768 that is min(0.8,
        // 1.067) = 0.8, giving 1280x960; for 2520x1080 it is 1.5, giving 1680x720.
        Vec2 canvas;
    } cases[] = {
        {1280, 720, {1280, 720}},  {1920, 1080, {1280, 720}},     {1024, 768, {1280, 960}},
        {2520, 1080, {1680, 720}}, {720, 1280, {1280, 2275.56f}},
    };
    for (const Case& c : cases) {
        render::CanvasViewport v = render::canvasViewport(c.width, c.height);
        EXPECT_EQ(v.width, c.width);
        EXPECT_EQ(v.height, c.height);
        EXPECT_NEAR(v.canvas.x, c.canvas.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(v.canvas.y, c.canvas.y, 0.01f) << c.width << "x" << c.height;
        // The window's centre is the canvas's centre; its corners are the canvas's corners.
        Vec2 middle = v.toCanvas({0.5f, 0.5f});
        EXPECT_NEAR(middle.x, c.canvas.x / 2, 0.01f);
        EXPECT_NEAR(middle.y, c.canvas.y / 2, 0.01f);
        // Window points run from 0 to 1 with y downwards, while canvas y runs upwards, so the
        // window's top maps to the full canvas height and its bottom to 0.
        Vec2 topLeft = v.toCanvas({0, 0}), bottomRight = v.toCanvas({1, 1});
        EXPECT_NEAR(topLeft.y, c.canvas.y, 0.01f);
        EXPECT_NEAR(bottomRight.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(bottomRight.y, 0, 0.01f);
    }
}

}  // namespace
