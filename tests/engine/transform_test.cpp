/*
 * Checks that world poses combine with the parent's pose in both directions, reading and writing,
 * and that looking at a point gives the right direction and pitch.
 */
#include <gtest/gtest.h>

#include "tests/testkit/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class TransformTest : public testkit::EngineTest {};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(TransformTest, ChildWorldPoseFollowsItsParentsPositionRotationAndScale) {
    GameObject* parent = GameObject::create("p");
    GameObject* child = GameObject::create("c", parent);
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    child->transform().setLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) is doubled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0)
    // and added to the parent's (10, 0, 0).
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(child->transform().eulerAngles(), {0, 90, 0});

    // Setting a world position runs the chain backwards: the offset of 5 upwards is halved by the
    // scale, and yaw leaves it alone.
    child->transform().setPosition({10, 5, 0});
    expectNear(child->transform().localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, LookAtTurnsForwardTowardTheTarget) {
    GameObject* camera = GameObject::create("cam");
    camera->transform().setPosition({0, 10, -10});
    camera->transform().lookAt({0, 0, 0});
    expectNear(camera->transform().forward(), glm::normalize(Vec3(0, -1, 1)));
    // The target lies 10 below and 10 ahead, hence 45 degrees; positive pitch looks down.
    EXPECT_NEAR(camera->transform().eulerAngles().x, 45, 1e-2f);
}

}  // namespace
