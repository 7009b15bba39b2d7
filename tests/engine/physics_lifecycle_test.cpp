/*
 * Follows bodies and colliders as they are added, switched, deactivated and destroyed while the
 * engine runs. The tests compare the world's object count before and after a change, then use rays
 * or further frames to see whether the physics side agrees with the game objects. Deactivation
 * shows at once, while destruction is checked after one more engine step.
 */
#include "tests/engine/physics_test_scene.h"

namespace physics_test {
namespace {

using LifecycleTest = PhysicsScene;

TEST_F(LifecycleTest, ABodyAddedAtRunTimeTakesTheObjectsColliders) {
    ground();
    GameObject* crate = box("Crate", {0, 3, 0}, {1, 1, 1}, false);
    run(0.5f);
    // Exact equality holds because nothing writes to the transform of a static box.
    EXPECT_EQ(crate->transform().position().y, 3.0f);
    const int objects = world.objectCount();

    auto* added = crate->addComponent<engine::Rigidbody>();
    EXPECT_EQ(world.objectCount(), objects);  // the static collider became the body's shape
    EXPECT_EQ(added->parts().size(), 1u);
    EXPECT_EQ(crate->getComponent<Collider>()->attachedRigidbody(), added);
    run(2.0f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
}

TEST_F(LifecycleTest, KinematicSwitchHoldsAndReleasesTheBody) {
    ground();
    GameObject* lift = box("Lift", {0, 5, 0}, {1, 1, 1}, true);
    run(0.3f);
    const float heldAt = lift->transform().position().y;
    body(lift).setKinematic(true);
    run(1.0f);
    EXPECT_EQ(lift->transform().position().y, heldAt);
    EXPECT_EQ(body(lift).velocity(), Vec3(0, 0, 0));

    // Kinematic bodies follow their transform and push what they meet.
    GameObject* crate = box("Crate", {3, 0.5f, 0}, {1, 1, 1}, true);
    // The lift now stands on the ground, level with the crate, whose near side is at x = 2.5.
    lift->transform().setPosition({0, 0.5f, 0});
    run(0.2f);
    for (int i = 0; i < 30; ++i) {
        // Thirty moves of 0.1 take the lift from x = 0 to 3, its leading side to 3.5, so the crate
        // has to give way. Moving a little before each frame makes it a push at about 6 units a
        // second and not one jump into the crate.
        lift->transform().translate({0.1f, 0, 0});
        engine.step(1.0f / 60.0f);
    }
    EXPECT_GT(crate->transform().position().x, 3.2f);

    body(lift).setKinematic(false);
    // Neither the speed of the sweep nor this jump may carry over into the freed body: it falls
    // straight down from 4 and x stays near -5.
    lift->transform().setPosition({-5, 4, 0});
    run(2.0f);
    EXPECT_NEAR(lift->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(lift->transform().position().x, -5.0f, 0.1f);  // dropped, not flung
}

TEST_F(LifecycleTest, DeactivatedObjectsLeaveAtOnceAndComeBack) {
    GameObject* wall = box("Wall", {0, 0, 5}, {4, 4, 1}, false);
    GameObject* crate = box("Crate", {0, 0, 2}, {1, 1, 1}, true);
    body(crate).useGravity = false;
    run(0.1f);
    const int objects = world.objectCount();
    engine::RaycastHit hit;

    // No frame is run between these changes and the checks, so the world must already be up to
    // date when setActive returns. The crate stands in front of the wall, which is why the ray
    // finds the wall only once the crate is gone.
    crate->setActive(false);
    EXPECT_EQ(world.objectCount(), objects - 1);
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, 20, hit));
    EXPECT_EQ(hit.gameObject, wall);

    wall->setActive(false);
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, 20, hit));

    crate->setActive(true);
    wall->setActive(true);
    EXPECT_EQ(world.objectCount(), objects);
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, 20, hit));
    EXPECT_EQ(hit.gameObject, crate);
}

TEST_F(LifecycleTest, DestroyedObjectsLeaveTheWorldAtTheEndOfTheFrame) {
    ground();
    GameObject* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    GameObject* child = GameObject::create("Lid", crate);
    // The lid's collider joins the body of its parent, so the crate and lid are one object in the
    // world and the count later drops by one, not two.
    child->addComponent<engine::SphereCollider>();
    run(0.5f);
    const int objects = world.objectCount();
    engine.destroy(crate);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(world.objectCount(), objects - 1);
    // More steps after the removal, where anything still holding on to the crate would be used.
    run(0.5f);
}

TEST_F(LifecycleTest, RemovingOnlyTheBodyLeavesItsCollidersStatic) {
    GameObject* crate = box("Crate", {0, 3, 0}, {1, 1, 1}, true);
    run(0.2f);
    engine.destroy(crate->getComponent<engine::Rigidbody>());
    engine.step(1.0f / 60.0f);
    // Height is read after the frame that removes the body. There is no ground here, so a body
    // left behind would go on falling and the exact comparison would fail.
    const float y = crate->transform().position().y;
    run(1.0f);
    EXPECT_EQ(crate->transform().position().y, y);
    engine::RaycastHit hit;
    ASSERT_TRUE(world.raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
    EXPECT_EQ(hit.gameObject, crate);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(LifecycleTest, ABodyMadeUnderAnOlderEnginesObjectJoinsThatEnginesWorld) {
    ground();
    GameObject* holder = GameObject::create("Holder");
    const int objects = world.objectCount();
    // A second engine is alive when the crate is created, yet the crate belongs to the engine of
    // its parent. Only the fixture's engine is stepped by run, so the fall also shows which world
    // holds the body.
    engine::Engine newer;
    GameObject* crate = GameObject::create("Crate", holder);
    crate->transform().setPosition({0, 3, 0});
    crate->addComponent<engine::BoxCollider>()->size = {1, 1, 1};
    crate->addComponent<engine::Rigidbody>();
    EXPECT_EQ(world.objectCount(), objects + 1);
    EXPECT_EQ(newer.service<engine::PhysicsWorld>().objectCount(), 0);
    run(2.0f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f) << "it falls onto the older engine's ground";
}

}  // namespace
}  // namespace physics_test
