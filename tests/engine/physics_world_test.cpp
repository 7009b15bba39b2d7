/*
 * Checks the physics world as a whole: stepping, resting, rays, smoothed poses, spin limits and
 * changes made by code. Each test builds a scene with the fixture's helpers, runs it for a set
 * time and compares the outcome with simple mechanics. Gravity is turned off, and drag where it
 * matters, when a test needs motion that only its own velocities explain.
 */
#include "tests/engine/physics_test_scene.h"

namespace physics_test {
namespace {

using WorldTest = PhysicsScene;

TEST_F(WorldTest, FreeFallFollowsGravityOneStepPerFixedStep) {
    GameObject* ball = GameObject::create("Ball");
    ball->transform().setPosition({0, 100, 0});
    ball->addComponent<engine::SphereCollider>();
    ball->addComponent<engine::Rigidbody>();
    run(1.0f);
    // Frames are shorter than steps, so time left over is carried on: 60 frames of 1/60 s fill
    // exactly 50 steps of 0.02 s.
    EXPECT_EQ(world.stepCount(), 50);
    // Semi-implicit Euler over 50 steps of 0.02 s: a little more than g t^2 / 2.
    EXPECT_NEAR(100.0f - ball->transform().position().y, 0.5f * 9.81f * 1.02f, 0.05f);
    EXPECT_NEAR(body(ball).velocity().y, -9.81f, 0.01f);
}

TEST_F(WorldTest, BodyComesToRestOnTheGround) {
    ground();
    GameObject* crate = box("Crate", {0, 3, 0}, {1, 1, 1}, true);
    run(4.0f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(body(crate).velocity()), 0.05f);
}

TEST_F(WorldTest, NothingMovesWhileTimeStandsStill) {
    ground();
    GameObject* crate = box("Crate", {0, 3, 0}, {1, 1, 1}, true);
    // This velocity is set while time stands still and must survive until it runs again. Half a
    // second at 5 then gives about 2.5 along x, with the crate still in the air and free of
    // friction.
    body(crate).setVelocity({5, 0, 0});
    engine.clock().timeScale = 0.0f;
    run(2.0f);
    EXPECT_EQ(world.stepCount(), 0);
    EXPECT_EQ(crate->transform().position(), Vec3(0, 3, 0));
    engine.clock().timeScale = 1.0f;
    run(0.5f);
    EXPECT_GT(crate->transform().position().x, 1.0f);
}

TEST_F(WorldTest, RaycastSkipsTriggersAndTheIgnoredBody) {
    GameObject* wall = box("Wall", {0, 0, 10}, {4, 4, 1}, false);
    trigger("Zone", {0, 0, 5}, {4, 4, 1});
    GameObject* crate = box("Crate", {0, 0, 3}, {1, 1, 1}, true);
    body(crate).useGravity = false;
    run(0.05f);

    engine::RaycastHit hit;
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, 50, hit));
    EXPECT_EQ(hit.gameObject, crate);
    EXPECT_EQ(hit.rigidbody, &body(crate));
    // Distance is to the near face: the crate's centre is at 3 and its half depth is 0.5.
    EXPECT_NEAR(hit.distance, 2.5f, 0.01f);

    // With the crate ignored the ray also passes the zone at 4.5 to 5.5 and ends on the wall's
    // face at 9.5. The same hit is reused, so its rigidbody must be reset to null for a static
    // collider. A reach of 9, tried last, falls short of the wall.
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, 50, hit, &body(crate)));
    EXPECT_EQ(hit.gameObject, wall);
    EXPECT_EQ(hit.collider, wall->getComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 9.5f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, 9.0f, hit, &body(crate)));
}

TEST_F(WorldTest, InterpolatedPoseMovesEvenlyAcrossFrames) {
    GameObject* puck = box("Puck", {0, 0, 0}, {1, 1, 1}, true);
    body(puck).useGravity = false;
    body(puck).drag = 0.0f;
    body(puck).setVelocity({6, 0, 0});
    // Lets steps build up first, so that the smoothing has earlier poses to work between.
    run(0.5f);
    // Steps fall on five frames of six: the raw transform stalls or jumps, the smoothed pose does not.
    float lastSmooth = body(puck).interpolatedPosition().x, lastRaw = puck->transform().position().x;
    float rawMin = 1e9f, rawMax = 0, smoothMin = 1e9f, smoothMax = 0;
    for (int i = 0; i < 30; ++i) {
        engine.step(1.0f / 60.0f);
        float smooth = body(puck).interpolatedPosition().x, raw = puck->transform().position().x;
        smoothMin = std::min(smoothMin, smooth - lastSmooth),
        smoothMax = std::max(smoothMax, smooth - lastSmooth);
        rawMin = std::min(rawMin, raw - lastRaw), rawMax = std::max(rawMax, raw - lastRaw);
        lastSmooth = smooth, lastRaw = raw;
    }
    // At 6 units a second a frame is worth 0.1 and a step 0.12. The raw position moves by 0.12 in
    // five frames and by nothing in the sixth, which adds up to the same 0.6 as six even moves of
    // 0.1.
    EXPECT_NEAR(smoothMin, 0.1f, 0.002f);
    EXPECT_NEAR(smoothMax, 0.1f, 0.002f);
    EXPECT_LT(rawMin, 0.001f);
    EXPECT_NEAR(rawMax, 0.12f, 0.002f);
}

TEST_F(WorldTest, SpinIsCappedAtMaxAngularVelocity) {
    GameObject* top = box("Top", {0, 0, 0}, {1, 1, 1}, true);
    body(top).useGravity = false;
    // Without drag the speed stays right at the cap, so the check can be tight.
    body(top).angularDrag = 0.0f;
    body(top).setAngularVelocity({0, 50, 0});
    run(0.1f);
    EXPECT_NEAR(glm::length(body(top).angularVelocity()), 7.0f, 0.01f);
    body(top).maxAngularVelocity = 5.0f;
    // Asks for 50 again, well above both limits, to show that the lowered cap is the one applied.
    body(top).setAngularVelocity({0, 50, 0});
    run(0.1f);
    EXPECT_NEAR(glm::length(body(top).angularVelocity()), 5.0f, 0.01f);
}

TEST_F(WorldTest, FrozenRotationKeepsABodyUprightWhenHitOffCentre) {
    GameObject* post = box("Post", {0, 0, 0}, {1, 1, 1}, true);
    body(post).useGravity = false;
    body(post).setFreezeRotation(true);
    // The shot covers x from 0.35 to 0.55 and the post ends at 0.5, so it strikes near the edge
    // and would turn a free body. At 20 units a second it crosses the gap of 2.4 in about 0.12 s.
    GameObject* bullet = box("Shot", {0.45f, 0, -3}, {0.2f, 0.2f, 0.2f}, true);
    body(bullet).useGravity = false;
    body(bullet).mass = 5.0f;
    body(bullet).setVelocity({0, 0, 20});
    run(0.5f);
    EXPECT_GT(body(post).velocity().z, 0.5f);
    // Quat takes w first, so this is the identity. The dot product is the cosine of half the angle
    // between the two, and 1e-5 allows a turn of only about half a degree.
    EXPECT_NEAR(glm::dot(post->transform().rotation(), engine::Quat(1, 0, 0, 0)), 1.0f, 1e-5f);
}

TEST_F(WorldTest, MovingABodyByCodeTeleportsIt) {
    ground();
    GameObject* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    run(0.5f);
    crate->transform().setPosition({20, 0.5f, 5});
    run(0.5f);
    EXPECT_NEAR(crate->transform().position().x, 20.0f, 0.01f);
    EXPECT_NEAR(crate->transform().position().z, 5.0f, 0.01f);
    // The smoothed pose has to arrive at the new place too, not just the transform.
    EXPECT_NEAR(body(crate).interpolatedPosition().x, 20.0f, 0.01f);
}

TEST_F(WorldTest, ResizingAColliderAfterAddingItRebuildsTheShape) {
    ground();
    GameObject* crate = box("Crate", {0, 5, 0}, {1, 1, 1}, true);
    // The size is changed when collider and body already exist. With the new height of 4 the crate
    // rests at 2, where the old shape would let it sink to 0.5.
    crate->getComponent<engine::BoxCollider>()->size = {2, 4, 2};
    GameObject* step = box("Step", {10, 0, 0}, {1, 1, 1}, false);
    step->getComponent<engine::BoxCollider>()->size = {2, 6, 2};
    run(3.0f);
    EXPECT_NEAR(crate->transform().position().y, 2.0f, 0.03f);
    engine::RaycastHit hit;
    ASSERT_TRUE(world.raycast({10, 10, 0}, {0, -1, 0}, 20, hit));
    // The static box is centred at height 0 and now 6 tall, so its top is at 3. With the old shape
    // the ray would meet it at 0.5.
    EXPECT_NEAR(hit.point.y, 3.0f, 0.01f);
}

}  // namespace
}  // namespace physics_test
