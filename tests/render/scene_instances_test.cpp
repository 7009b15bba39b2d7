/*
 * Checks how a scene's renderers become sorted instance groups, and how the horizon ground is laid
 * around a level's own ground, by reading the returned data and drawing nothing. A fixture test
 * adds objects, steps a frame and calls collect, which works out the camera's view and fills a new
 * batch. Objects are then recognised by their colour: red serves as an identity that differs
 * within a test, and a green of 0.5 tells them from the horizon's quads. The horizon is checked
 * both on its own, from a given rectangle, and through planes placed in a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "platform/engine/camera.h"
#include "platform/engine/scene_builder.h"
#include "platform/render/scene_instances.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Color;
using engine::Shape;
using engine::GameObject;
using engine::Vec3;

// Whether the horizon ground's quads cover a point of the ground (x, z).
bool covers(const std::vector<render::Instance>& quads, glm::vec2 point) {
    return std::any_of(quads.begin(), quads.end(), [point](const render::Instance& quad) {
        // Reads the quad straight from its matrix: the translation is the centre, and the x and z
        // scales are the full side lengths. This holds only for quads that are not turned, since a
        // rotation would move part of the size into other matrix elements. Points on an edge count
        // as covered.
        const glm::vec2 centre(quad.model[3].x, quad.model[3].z);
        const glm::vec2 half(quad.model[0].x / 2, quad.model[2].z / 2);
        return glm::all(glm::lessThanEqual(glm::abs(point - centre), half));
    });
}

// Adds up the quads' sizes one by one, so ground under two quads counts twice. That is what lets a
// comparison with the expected area reveal an overlap, which covers alone cannot see.
float area(const std::vector<render::Instance>& quads) {
    float sum = 0;
    for (const render::Instance& quad : quads) sum += quad.model[0].x * quad.model[2].z;
    return sum;
}

class SceneInstancesTest : public testkit::EngineTest {
protected:
    // The camera looks along +z from z = -10, slightly downward. The tests' positions depend on
    // this: an object at z = -14 or -40 is behind it, and one at z = 60 is about 70 m ahead.
    void SetUp() override {
        camera = engine::GameObject::create("Camera");
        camera->addComponent<engine::Camera>();
        camera->transform().setPosition({0, 2, -10});
        camera->transform().lookAt({0, 0, 0});
    }
    // Green must stay 0.5, because reds drops instances with any other green. An alpha below 1
    // makes the object see-through. The renderer is returned so that a test can change its
    // material, shadow flag or enabled state afterwards.
    engine::MeshRenderer* add(const char* name, Shape shape, Vec3 at, float red, float alpha = 1.0f) {
        auto material = engine::makeMaterial(name, Color{red, 0.5f, 0.5f, alpha});
        return engine::build::shape(name, nullptr, shape, at, {1, 1, 1}, material)
            ->getComponent<engine::MeshRenderer>();
    }
    // The default reach has neither shadows nor lamps, so a test that wants sun or lamp marks must
    // pass its own. The draw distance goes into the view as its far clip and is handed on from
    // there.
    render::InstanceBatch collect(float drawDistance = 150.0f, const render::LightReach& reach = {}) {
        render::CameraView view =
            render::cameraView(*camera->getComponent<engine::Camera>(), 16.0f / 9.0f, drawDistance);
        render::InstanceBatch batch;
        render::collectInstances(engine, view, view.farClip, reach, batch);
        return batch;
    }
    // The group that holds the instance of this red.
    static const render::InstanceGroup& groupOf(const render::InstanceBatch& batch, float red) {
        // A group is a run of count instances beginning at first. The exact float comparison works
        // because a test looks up the same literal it gave the material. The result refers into
        // the batch, so the batch must outlive it; an unknown red throws.
        for (const auto& group : batch.groups)
            for (int i = group.first; i < group.first + group.count; ++i)
                if (batch.instances[static_cast<size_t>(i)].color.r == red) return group;
        throw std::runtime_error("no such instance");
    }
    // Keeps the batch's order, so comparing the result with a list checks the drawing order as
    // well as which objects were collected.
    static std::vector<float> reds(const render::InstanceBatch& batch) {
        std::vector<float> out;
        for (const auto& instance : batch.instances)
            if (instance.color.g == 0.5f) out.push_back(instance.color.r);
        return out;
    }
    engine::GameObject* camera = nullptr;
};

TEST_F(SceneInstancesTest, DrawsOnlyActiveEnabledRenderersInViewAndInReach) {
    add("visible", Shape::Box, {0, 0, 0}, 0.1f);
    add("behind", Shape::Box, {0, 0, -40}, 0.2f);
    // About 410 m from the camera: beyond the default 150 m but within the 1000 m of the second
    // collect.
    add("far", Shape::Box, {0, 0, 400}, 0.3f);
    add("inactive", Shape::Box, {0, 0, 1}, 0.4f)->gameObject().setActive(false);
    add("disabled", Shape::Box, {0, 0, 2}, 0.5f)->setEnabled(false);
    stepFrames(1);
    EXPECT_EQ(reds(collect()), std::vector<float>{0.1f});
    EXPECT_EQ(reds(collect(1000.0f)).size(), 2u) << "a longer draw distance reaches the far box";
}

TEST_F(SceneInstancesTest, ReadsMaterialColoursAsTheyAreEachFrame) {
    engine::MeshRenderer* box = add("box", Shape::Box, {0, 0, 0}, 0.1f);
    stepFrames(1);
    EXPECT_EQ(reds(collect()), std::vector<float>{0.1f});
    // No frame is stepped after this change, so the new red can only show up if collecting reads
    // the material itself.
    box->material->color.r = 0.9f;
    EXPECT_EQ(reds(collect()), std::vector<float>{0.9f});
}

TEST_F(SceneInstancesTest, GroupsOpaqueShapesThenPlanesThenTheHorizonThenSeeThrough) {
    // The objects are added in exactly the reverse of the expected order, 0.6 down to 0.1, so a
    // batch that merely kept the order of creation would fail.
    add("glass", Shape::Box, {1, 0, 0}, 0.6f, 0.5f);
    add("ground", Shape::Plane, {0, 0, 0}, 0.5f);
    add("ball", Shape::Sphere, {-1, 0, 0}, 0.3f);
    add("box", Shape::Box, {0, 1, 0}, 0.2f)->castShadows = false;
    add("near box", Shape::Box, {0, 1, -3}, 0.1f);
    stepFrames(1);
    render::InstanceBatch batch = collect();
    ASSERT_EQ(batch.groups.size(), 5u);
    EXPECT_EQ(batch.groups[0].shape, Shape::Box);
    EXPECT_EQ(batch.groups[0].count, 2);
    EXPECT_EQ(batch.groups[0].casters, 1) << "the box without shadows comes after the caster";
    EXPECT_EQ(batch.groups[1].shape, Shape::Sphere);
    EXPECT_EQ(batch.groups[2].shape, Shape::Plane);
    EXPECT_TRUE(batch.groups[2].flat);
    EXPECT_EQ(batch.instances[batch.groups[3].first].color, render::horizonGround().front().color);
    EXPECT_TRUE(batch.groups[4].transparent);
    EXPECT_EQ(batch.groups[4].casters, 0) << "see-through objects cast no shadow";
    EXPECT_EQ(reds(batch), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f, 0.6f}));
}

// A unit sphere spans about 0.087 of a 60-degree view's height per 10 m: coarse from about 17 m away.
TEST_F(SceneInstancesTest, FarSmallObjectsAreDrawnWithTheirCoarseMesh) {
    add("near ball", Shape::Sphere, {0, 0, 0}, 0.1f);
    add("far ball", Shape::Sphere, {0, 0, 60}, 0.2f);
    // Size on screen decides, not distance alone: 30 m across at about 80 m fills roughly a third
    // of the view's height, while the unit ball at about 70 m fills little more than a hundredth.
    engine::build::shape("far hall", nullptr, Shape::Sphere, {0, 0, 70}, {30, 30, 30},
                         engine::makeMaterial("hall", Color{0.3f, 0.5f, 0.5f, 1}));
    stepFrames(1);
    render::InstanceBatch batch = collect();
    EXPECT_EQ(groupOf(batch, 0.1f).detail, render::MeshDetail::Full);
    EXPECT_EQ(groupOf(batch, 0.2f).detail, render::MeshDetail::Coarse);
    EXPECT_EQ(groupOf(batch, 0.3f).detail, render::MeshDetail::Full) << "large enough to fill the view";
    EXPECT_NE(&groupOf(batch, 0.1f), &groupOf(batch, 0.2f));
}

TEST_F(SceneInstancesTest, SplitsGroupsByPattern) {
    // The road stands between the two plain boxes, both in order of creation and in depth, so they
    // share a group only if instances are gathered by pattern.
    add("plain", Shape::Box, {0, 0, 0}, 0.1f);
    add("road", Shape::Box, {0, 0, 1}, 0.2f)->material->pattern = engine::Pattern::Road;
    add("plain too", Shape::Box, {0, 0, 2}, 0.3f);
    stepFrames(1);
    render::InstanceBatch batch = collect();
    ASSERT_GE(batch.groups.size(), 2u);
    EXPECT_EQ(batch.groups[0].pattern, engine::Pattern::Plain);
    EXPECT_EQ(batch.groups[0].count, 2) << "one group per pattern";
    EXPECT_EQ(batch.groups[1].pattern, engine::Pattern::Road);
}

TEST_F(SceneInstancesTest, MarksWhatTheSunsBoxHoldsAndTheLampsThatReachLargeFaces) {
    add("small box under the lamp", Shape::Box, {0, 0, 0}, 0.1f);
    engine::build::shape("wide lot under the lamp", nullptr, Shape::Box, {0, 0, 4}, {12, 0.2f, 12},
                         engine::makeMaterial("lot", Color{0.2f, 0.5f, 0.5f, 1}));
    engine::build::shape("wide lot far off", nullptr, Shape::Box, {0, 0, 90}, {12, 0.2f, 12},
                         engine::makeMaterial("far", Color{0.3f, 0.5f, 0.5f, 1}));
    engine::build::shape("glowing sign", nullptr, Shape::Box, {3, 0, 3}, {8, 8, 0.2f},
                         engine::makeMaterial("sign", Color{0.4f, 0.5f, 0.5f, 1}, true));
    stepFrames(1);
    render::LightReach reach;
    reach.shadows = true;
    // The sun straight above, its box 20 m across around the origin.
    reach.lightViewProj = glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 1.0f, 100.0f) *
                          glm::lookAt(Vec3(0, 50, 0), Vec3(0), Vec3(0, 0, 1));
    // The first lamp is far off; the second stands over the lot.
    reach.lamps.count = 2;
    // The fourth component is one over the range squared, 1/196 for 14 m, so it has to change
    // together with the range.
    reach.lamps.positions[0] = {300, 5, 0, 1.0f / 196};
    reach.lamps.ranges[0] = 14.0f;
    reach.lamps.positions[1] = {0, 5, 0, 1.0f / 196};
    reach.lamps.ranges[1] = 14.0f;
    render::InstanceBatch batch = collect(150.0f, reach);
    struct Case {
        float red;
        bool inSunBox;
        uint8_t lampPools;
    } cases[] = {{0.1f, true, 0}, {0.2f, true, 0b10}, {0.3f, false, 0}, {0.4f, true, 0}};
    // Bit i of lampPools stands for lamp i, so 0b10 is the second lamp alone. The small box is
    // under that lamp but not large, the far lot at z = 90 is outside both the sun's box and the
    // lamp's 14 m, and the sign is large and near but glows by itself.
    for (const Case& c : cases) {
        const render::InstanceGroup& group = groupOf(batch, c.red);
        EXPECT_EQ(group.inSunBox, c.inSunBox) << c.red;
        EXPECT_EQ(group.lampPools, c.lampPools) << c.red << ": large, lit and the lamps that reach it";
    }
    render::InstanceBatch unlit = collect(150.0f);
    for (const auto& group : unlit.groups) EXPECT_FALSE(group.inSunBox || group.lampPools);
}

TEST_F(SceneInstancesTest, CastersOutOfViewInTheSunsBoxAreKeptForTheShadowMapOnly) {
    // Everything but the first box is behind the camera, and each of the last four fails one
    // condition for being kept: casting shadows, being opaque, not being flat, or lying within 20
    // m of the origin along the ground's axes.
    add("in view", Shape::Box, {0, 0, 0}, 0.1f);
    add("behind the camera", Shape::Box, {0, 1, -14}, 0.2f);
    add("behind without a shadow", Shape::Box, {1, 1, -14}, 0.3f)->castShadows = false;
    add("see-through behind", Shape::Box, {2, 1, -14}, 0.4f, 0.5f);
    add("behind, flat", Shape::Plane, {3, 0, -14}, 0.5f);
    add("behind, out of the box", Shape::Box, {0, 1, -60}, 0.6f);
    stepFrames(1);
    render::LightReach reach;
    reach.shadows = true;
    // The sun straight above, its box 40 m across around the origin.
    reach.lightViewProj = glm::ortho(-20.0f, 20.0f, -20.0f, 20.0f, 1.0f, 100.0f) *
                          glm::lookAt(Vec3(0, 50, 0), Vec3(0), Vec3(0, 0, 1));
    const render::InstanceBatch batch = collect(150.0f, reach);
    EXPECT_EQ(reds(batch), (std::vector<float>{0.1f, 0.2f}));
    EXPECT_FALSE(groupOf(batch, 0.1f).shadowOnly);
    const render::InstanceGroup& behind = groupOf(batch, 0.2f);
    EXPECT_TRUE(behind.shadowOnly);
    EXPECT_TRUE(behind.castsIntoMap());
    EXPECT_EQ(behind.casters, 1);
    // The batch holds three instances here; the shadow-only box is the one left out of this count.
    EXPECT_EQ(batch.drawnCount(), 2) << "the box in view and the horizon ground";
    EXPECT_EQ(reds(collect(150.0f)), std::vector<float>{0.1f}) << "without shadows only what the view holds";
}

TEST(HorizonGroundTest, LeavesOutWhatALevelsGroundCoversAndReachesUnderItsRim) {
    using Rect = std::optional<render::GroundRect>;
    struct Case {
        const char* what;
        Rect hole;
        size_t quads;
        std::vector<glm::vec2> covered, open;
    } cases[] = {
        {"no ground", std::nullopt, 1, {{0, 0}, {1999, -1999}}, {}},
        {"a level's ground", Rect{{{-100, -50}, {100, 50}}}, 4,
         {{99.7f, 0}, {0, -49.7f}, {101, 0}, {-1999, 1999}},
         {{0, 0}, {99, 49}, {-99, -49}}},
        {"ground past the horizon's edge", Rect{{{1900, -10}, {2500, 10}}}, 3, {{1900.2f, 0}, {1950, 11}},
         {{1950, 0}, {1999, 9}}},
        {"ground smaller than the overlap", Rect{{{-0.4f, -0.4f}, {0.4f, 0.4f}}}, 1, {{0, 0}}, {}},
    };
    // The horizon reaches 2000 m each way and runs 0.5 m under the level ground's rim. A hole from
    // -100 to 100 is thus open only from -99.5 to 99.5, so 99.7 is covered and 99 is not. Four
    // strips surround a hole; one reaching past the edge needs no strip on that side, and one 0.8
    // m wide shrinks to nothing, leaving a single whole quad.
    for (const Case& c : cases) {
        const std::vector<render::Instance> quads = render::horizonGround(c.hole);
        EXPECT_EQ(quads.size(), c.quads) << c.what;
        for (glm::vec2 p : c.covered) EXPECT_TRUE(covers(quads, p)) << c.what << " at " << p.x << ", " << p.y;
        for (glm::vec2 p : c.open) EXPECT_FALSE(covers(quads, p)) << c.what << " at " << p.x << ", " << p.y;
    }
    // The open part is 200 by 100 m less 0.5 m on each side, hence 199 by 99.
    EXPECT_FLOAT_EQ(area(render::horizonGround(Rect{{{-100, -50}, {100, 50}}})),
                    4000.0f * 4000.0f - 199.0f * 99.0f)
        << "the quads do not overlap each other";
}

TEST_F(SceneInstancesTest, TheHorizonGroundIsLeftOutUnderTheWidestOpaqueLevelGroundInView) {
    const auto ground = [](const char* name, Vec3 angles, float alpha) {
        GameObject* object = engine::build::shape(name, nullptr, Shape::Plane, {0, 0, 0}, {100, 1, 60},
                                                  engine::makeMaterial(name, Color{0.7f, 0.5f, 0.5f, alpha}));
        object->transform().setEulerAngles(angles);
        return object;
    };
    const auto horizon = [this] {
        render::InstanceBatch batch = collect();
        std::vector<render::Instance> quads;
        for (const render::Instance& instance : batch.instances)
            if (instance.color == render::horizonGround().front().color) quads.push_back(instance);
        return quads;
    };
    struct Case {
        const char* what;
        Vec3 angles;
        float alpha;
        bool hole;
    } cases[] = {{"level and opaque", {0, 0, 0}, 1.0f, true},
                 {"tilted", {5, 0, 0}, 1.0f, false},
                 {"turned", {0, 30, 0}, 1.0f, false},
                 {"see-through", {0, 0, 0}, 0.5f, false}};
    // The plane is 100 by 60 m, so its hole ends at 49.5 and 29.5 and the point at 49.8, 29.8 lies
    // under the rim. The origin tells whether there is a hole at all.
    for (const Case& c : cases) {
        GameObject* plane = ground(c.what, c.angles, c.alpha);
        stepFrames(1);
        EXPECT_EQ(covers(horizon(), {0, 0}), !c.hole) << c.what;
        EXPECT_TRUE(covers(horizon(), {49.8f, 29.8f})) << c.what << ": under the rim";
        // Removed before the next case, since a level opaque plane left standing would still cut
        // its hole and hide what the tilted, turned or see-through one does.
        engine.destroy(plane);
        stepFrames(1);
    }
}

}  // namespace
