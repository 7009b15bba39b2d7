/*
 * Drives small scenes through the shared fixture and checks which touch and trigger calls each
 * object hears. Recorders are attached before the frames run, so they catch the first contact, and
 * each test then compares the length of their lists. An unchanged length after more frames shows
 * that a lasting contact is not told again.
 */
#include "tests/engine/physics_test_scene.h"

namespace physics_test {
namespace {

using EventsTest = PhysicsScene;

TEST_F(EventsTest, ATouchIsReportedOnceToBothSidesUntilItEnds) {
    GameObject* floor = ground();
    floor->setTag("Floor");
    auto* floorLog = floor->addComponent<Recorder>();
    GameObject* crate = box("Crate", {0, 2, 0}, {1, 1, 1}, true);
    crate->setTag("Crate");
    auto* crateLog = crate->addComponent<Recorder>();

    run(3.0f);  // falls, bounces a little, rests
    ASSERT_EQ(crateLog->hits.size(), 1u);
    // This refers into the recorder's vector, which may reallocate when another hit is pushed, so
    // it is read only before the next run.
    const Collision& hit = crateLog->hits[0];
    EXPECT_EQ(hit.gameObject->tag(), "Floor");
    EXPECT_EQ(hit.collider, floor->getComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The crate's underside starts at 1.5, so it lands at sqrt(2 * 9.81 * 1.5), about 5.4. One
    // physics step of 0.02 s changes the speed by about 0.2, which the tolerance has to cover.
    EXPECT_NEAR(hit.relativeSpeed, std::sqrt(2 * 9.81f * 1.5f), 0.4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
    ASSERT_EQ(floorLog->hits.size(), 1u);
    EXPECT_EQ(floorLog->hits[0].gameObject, crate);
    EXPECT_EQ(floorLog->hits[0].rigidbody, &body(crate));

    // Lifting the crate off the floor ends the touch, so the second landing counts as a new one on
    // both sides.
    crate->transform().setPosition({0, 2, 0});
    run(3.0f);
    EXPECT_EQ(crateLog->hits.size(), 2u);
    EXPECT_EQ(floorLog->hits.size(), 2u);
}

TEST_F(EventsTest, AChildColliderTellsItsObjectAndTheBodysRoot) {
    ground();
    GameObject* cart = GameObject::create("Cart");
    cart->transform().setPosition({0, 2, 0});
    auto* rootLog = cart->addComponent<Recorder>();
    GameObject* bumper = GameObject::create("Bumper", cart);
    bumper->transform().setLocalPosition({0, -0.5f, 0});
    bumper->addComponent<engine::BoxCollider>()->size = {2, 0.5f, 2};
    auto* bumperLog = bumper->addComponent<Recorder>();
    cart->addComponent<engine::Rigidbody>();
    run(3.0f);
    ASSERT_EQ(body(cart).parts().size(), 1u);
    EXPECT_EQ(bumperLog->hits.size(), 1u);
    EXPECT_EQ(rootLog->hits.size(), 1u);
    // The bumper's centre is 0.5 below the cart's and its half height is 0.25, so the cart rests
    // at 0.75.
    EXPECT_NEAR(cart->transform().position().y, 0.75f, 0.03f);
}

TEST_F(EventsTest, ATriggerReportsEachEntryAndExitOnce) {
    GameObject* gate = trigger("Gate", {0, 0, 5}, {4, 4, 2});
    auto* gateLog = gate->addComponent<Recorder>();
    box("Beam", {0, 1.5f, 5}, {1, 0.5f, 1}, false);  // static geometry inside the trigger is never reported
    GameObject* puck = box("Puck", {0, 0, 0}, {1, 1, 1}, true);
    auto* puckLog = puck->addComponent<Recorder>();
    body(puck).useGravity = false;
    body(puck).setVelocity({3, 0, 0});
    run(0.1f);
    body(puck).setVelocity({0, 0, 0});
    // The gate spans x from -2 to 2. At x = -3 the puck's near side is at -2.5, still outside, and
    // with its velocity cleared it waits there.
    puck->transform().setPosition({-3, 0, 5});
    run(0.1f);
    EXPECT_TRUE(gateLog->entered.empty());

    // At 6 units a second the puck gets to about x = 1.5 in 0.75 s, inside the gate, and is well
    // past it a second later. Its top is at 0.5 and the beam's underside at 1.25, so it passes
    // below without a hit.
    body(puck).setVelocity({6, 0, 0});
    run(0.75f);  // inside
    ASSERT_EQ(gateLog->entered.size(), 1u);
    EXPECT_EQ(gateLog->entered[0], puck->getComponent<Collider>());
    ASSERT_EQ(puckLog->entered.size(), 1u);
    EXPECT_EQ(puckLog->entered[0], gate->getComponent<Collider>());
    EXPECT_TRUE(gateLog->exited.empty());
    EXPECT_TRUE(puckLog->hits.empty());

    run(1.0f);  // through and out
    EXPECT_EQ(gateLog->entered.size(), 1u);
    EXPECT_EQ(gateLog->exited.size(), 1u);
    EXPECT_EQ(puckLog->exited.size(), 1u);
}

// The crate spans heights 0 to 1 within the bay's 0 to 2. Falling asleep must not be taken for
// leaving, and the ground, which is static, adds no entry of its own.
TEST_F(EventsTest, ABodyThatFallsAsleepInsideATriggerStaysInside) {
    ground();
    GameObject* bay = trigger("Bay", {0, 1, 0}, {4, 2, 4});
    auto* bayLog = bay->addComponent<Recorder>();
    GameObject* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    run(5.0f);
    EXPECT_TRUE(body(crate).isSleeping());
    EXPECT_EQ(bayLog->entered.size(), 1u);
    EXPECT_TRUE(bayLog->exited.empty());
}

// A body of two parts meets a trigger through each part, one contact record each: it stays inside while
// either part is, and is reported once on the way in and once on the way out.
TEST_F(EventsTest, ABodyOfTwoPartsIsInsideWhileEitherPartIs) {
    GameObject* bay = trigger("Bay", {0, 0, 0}, {10, 4, 4});
    auto* bayLog = bay->addComponent<Recorder>();
    GameObject* bar = GameObject::create("Bar");
    for (float x : {-2.0f, 2.0f}) {
        GameObject* end = GameObject::create("End", bar);
        end->transform().setLocalPosition({x, 0, 0});
        end->addComponent<engine::BoxCollider>();
    }
    bar->transform().setPosition({0, 0, 0});
    // The body comes after both ends are in place, and takes the two child colliders as its parts.
    bar->addComponent<engine::Rigidbody>()->useGravity = false;
    run(0.2f);
    ASSERT_EQ(body(bar).parts().size(), 2u);
    ASSERT_EQ(bayLog->entered.size(), 1u);

    // The bay spans x from -5 to 5. With the bar at 6 its ends are at 4 and 8, at -6 they are at
    // -8 and -4. Each jump between the two swaps which end is inside, so one overlap ends as the
    // other begins and the body must still count as inside.
    for (float x : {6.0f, -6.0f, 6.0f}) {  // one end out, then the other, then the first again
        bar->transform().setPosition({x, 0, 0});
        run(0.2f);
    }
    EXPECT_EQ(bayLog->entered.size(), 1u);
    EXPECT_TRUE(bayLog->exited.empty());

    bar->transform().setPosition({20, 0, 0});
    run(0.2f);
    EXPECT_EQ(bayLog->entered.size(), 1u);
    EXPECT_EQ(bayLog->exited.size(), 1u);
}

}  // namespace
}  // namespace physics_test
