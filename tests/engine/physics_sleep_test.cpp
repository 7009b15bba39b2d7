#include <functional>
#include <string>

#include "tests/engine/physics_test_scene.h"

namespace physics_test {
namespace {

using SleepTest = PhysicsScene;

// A crate that has come to rest and fallen asleep, on the ground, under a plain holder object.
struct SleepingCrate {
    GameObject* holder = nullptr;
    GameObject* crate = nullptr;
};

struct Wake {
    std::string name;
    std::function<void(SleepingCrate&, PhysicsScene&)> act;
    /// Where the crate's top is found by a ray straight down, a second and a half later: x, z, height.
    Vec3 top;
};

class WakeTest : public PhysicsScene, public ::testing::WithParamInterface<Wake> {};

// The crate must be where code or a push put it both for its object and in the physics world, which the ray
// sees.
TEST_P(WakeTest, CodeAndTouchesReachASleepingBody) {
    ground();
    SleepingCrate s;
    s.holder = GameObject::create("Holder");
    s.crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    s.crate->setParent(s.holder);
    run(3.0f);
    ASSERT_TRUE(body(s.crate).isSleeping());
    GetParam().act(s, *this);
    run(1.5f);
    const Vec3 top = GetParam().top;
    engine::RaycastHit hit;
    ASSERT_TRUE(world.raycast({top.x, 20, top.y}, {0, -1, 0}, 40, hit));
    EXPECT_EQ(hit.rigidbody, &body(s.crate));
    EXPECT_NEAR(hit.point.y, top.z, 0.05f);
    EXPECT_NEAR(s.crate->transform().position().x, top.x, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WakeTest,
    ::testing::Values(Wake{"MovedByCode",
                           [](SleepingCrate& s, PhysicsScene&) {
                               s.crate->transform().setPosition({20, 3, 5});
                           },
                           {20, 5, 1}},
                      Wake{"ItsParentMoved",
                           [](SleepingCrate& s, PhysicsScene&) {
                               s.holder->transform().setPosition({-8, 2.5f, 0});
                           },
                           {-8, 0, 1}},
                      Wake{"ItsColliderResized",
                           [](SleepingCrate& s, PhysicsScene&) {
                               s.crate->getComponent<engine::BoxCollider>()->size = {1, 3, 1};
                           },
                           {0, 0, 3}},
                      Wake{"MadeKinematicAndMoved",
                           [](SleepingCrate& s, PhysicsScene&) {
                               PhysicsScene::body(s.crate).isKinematic = true;
                               s.crate->transform().setPosition({0, 4, 0});
                           },
                           {0, 0, 4.5f}}),
    [](const ::testing::TestParamInfo<Wake>& info) { return info.param.name; });

TEST_F(SleepTest, ABodyWokenByAVelocityOrAPushMoves) {
    ground();
    GameObject* sent = box("Sent", {0, 0.5f, 0}, {1, 1, 1}, true);
    GameObject* hit = box("Hit", {0, 0.5f, 10}, {1, 1, 1}, true);
    run(3.0f);
    ASSERT_TRUE(body(sent).isSleeping() && body(hit).isSleeping());
    body(sent).setVelocity({0, 0, -4});
    GameObject* puck = box("Puck", {-6, 0.5f, 10}, {1, 1, 1}, true);
    body(puck).setVelocity({12, 0, 0});
    run(1.0f);
    EXPECT_LT(sent->transform().position().z, -0.5f);
    EXPECT_GT(hit->transform().position().x, 0.5f);
}

TEST_F(SleepTest, ASleepingBodyKeepsStillAndReportsItsTouchOnce) {
    ground();
    GameObject* crate = box("Crate", {0, 1, 0}, {1, 1, 1}, true);
    auto* log = crate->addComponent<Recorder>();
    run(3.0f);
    ASSERT_TRUE(body(crate).isSleeping());
    const Vec3 resting = crate->transform().position();
    run(2.0f);
    EXPECT_EQ(crate->transform().position(), resting);
    EXPECT_EQ(body(crate).interpolatedPosition(), resting);
    EXPECT_EQ(log->hits.size(), 1u);
}

// A crate asleep on the ground inside a bay, with a second crate asleep on top of it: waking the pile, in
// whatever way, leaves every touch and the bay's entries as they were, with no second report.
struct Rouse {
    std::string name;
    std::function<void(engine::Rigidbody& bottom, engine::Rigidbody& top)> act;
};

class RouseTest : public PhysicsScene, public ::testing::WithParamInterface<Rouse> {};

TEST_P(RouseTest, ASleepingPileWokenKeepsItsTouchesAndIsNotToldAgain) {
    ground();
    GameObject* bay = trigger("Bay", {0, 1, 0}, {4, 2, 4});
    auto* bayLog = bay->addComponent<Recorder>();
    GameObject* bottom = box("Bottom", {0, 0.5f, 0}, {1, 1, 1}, true);
    GameObject* top = box("Top", {0, 1.5f, 0}, {1, 1, 1}, true);
    auto* bottomLog = bottom->addComponent<Recorder>();
    auto* topLog = top->addComponent<Recorder>();
    run(3.0f);
    ASSERT_TRUE(body(bottom).isSleeping() && body(top).isSleeping());
    ASSERT_EQ(bottomLog->hits.size(), 2u);  // the ground and the top crate
    ASSERT_EQ(topLog->hits.size(), 1u);
    ASSERT_EQ(bayLog->entered.size(), 2u);

    GetParam().act(body(bottom), body(top));
    run(0.1f);
    EXPECT_FALSE(body(bottom).isSleeping() && body(top).isSleeping());
    run(3.0f);
    EXPECT_TRUE(body(bottom).isSleeping() && body(top).isSleeping());
    EXPECT_EQ(bottomLog->hits.size(), 2u);
    EXPECT_EQ(topLog->hits.size(), 1u);
    EXPECT_EQ(bottomLog->entered.size(), 1u);
    EXPECT_EQ(topLog->entered.size(), 1u);
    EXPECT_EQ(bayLog->entered.size(), 2u);
    EXPECT_TRUE(bayLog->exited.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RouseTest,
    ::testing::Values(Rouse{"WakeUpCalled", [](engine::Rigidbody&, engine::Rigidbody& top) { top.wakeUp(); }},
                      Rouse{"ASideForce",
                            [](engine::Rigidbody& bottom, engine::Rigidbody&) {
                                bottom.addForce({30, 0, 0});
                            }},
                      // A new mass takes the body out of Bullet's world and back, with new contact records.
                      Rouse{"ItsMassChanged",
                            [](engine::Rigidbody& bottom, engine::Rigidbody&) { bottom.mass = 2.0f; }},
                      Rouse{"ItsDragChanged",
                            [](engine::Rigidbody&, engine::Rigidbody& top) { top.drag = 0.5f; }}),
    [](const ::testing::TestParamInfo<Rouse>& info) { return info.param.name; });

// Bullet leaves a sleeping body be, but a trigger moved off it still ends the overlap, once.
TEST_F(SleepTest, ATriggerMovedOffASleepingBodyReportsOneExit) {
    ground();
    GameObject* bay = trigger("Bay", {0, 1, 0}, {4, 2, 4});
    auto* bayLog = bay->addComponent<Recorder>();
    GameObject* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    run(3.0f);
    ASSERT_TRUE(body(crate).isSleeping());
    ASSERT_EQ(bayLog->entered.size(), 1u);
    bay->transform().setPosition({20, 1, 0});
    run(0.5f);
    EXPECT_TRUE(body(crate).isSleeping());
    ASSERT_EQ(bayLog->exited.size(), 1u);
    EXPECT_EQ(bayLog->exited[0], crate->getComponent<Collider>());
    bay->transform().setPosition({0, 1, 0});
    run(0.5f);
    EXPECT_EQ(bayLog->entered.size(), 2u);
    EXPECT_EQ(bayLog->exited.size(), 1u);
}

// The touches of one trigger with several bodies: ending one of them leaves the others as they were, though
// Bullet moves the remaining pairs' records about when one goes.
TEST_F(SleepTest, EndingOneTouchLeavesTheOthersAsTheyWere) {
    ground();
    GameObject* bay = trigger("Bay", {0, 1, 0}, {12, 2, 4});
    auto* bayLog = bay->addComponent<Recorder>();
    std::vector<GameObject*> crates;
    for (int i = 0; i < 4; ++i) crates.push_back(box("Crate", {-4.5f + 3.0f * i, 0.5f, 0}, {1, 1, 1}, true));
    run(3.0f);
    ASSERT_EQ(bayLog->entered.size(), 4u);
    engine.destroy(crates[0]);
    run(0.5f);
    crates[2]->transform().setPosition({30, 0.5f, 0});
    run(0.5f);
    EXPECT_EQ(bayLog->entered.size(), 4u);
    ASSERT_EQ(bayLog->exited.size(), 1u);
    EXPECT_EQ(bayLog->exited[0], crates[2]->getComponent<Collider>());
}

// Bullet hands a parted pair's record to the next pair that meets, often in the same place of its list.
TEST_F(SleepTest, OneBodyLeavingATriggerAsAnotherEntersIsAnExitAndAnEntry) {
    GameObject* bay = trigger("Bay", {0, 0, 0}, {4, 4, 4});
    auto* bayLog = bay->addComponent<Recorder>();
    GameObject* leaving = box("Leaving", {0, 0, 0}, {1, 1, 1}, true);
    GameObject* coming = box("Coming", {0, 0, 30}, {1, 1, 1}, true);
    body(leaving).useGravity = body(coming).useGravity = false;
    run(0.5f);
    ASSERT_EQ(bayLog->entered.size(), 1u);
    leaving->transform().setPosition({0, 0, -30});
    coming->transform().setPosition({0, 0, 0});
    run(0.1f);
    ASSERT_EQ(bayLog->exited.size(), 1u);
    EXPECT_EQ(bayLog->exited[0], leaving->getComponent<Collider>());
    ASSERT_EQ(bayLog->entered.size(), 2u);
    EXPECT_EQ(bayLog->entered[1], coming->getComponent<Collider>());
}

}  // namespace
}  // namespace physics_test
