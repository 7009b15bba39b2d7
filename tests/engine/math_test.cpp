/*
 * Checks the engine's angle and rotation helpers against values worked out by hand. Together the
 * cases fix the conventions: angles in degrees, x as pitch and y as yaw, with +x to the right, +y
 * up and +z ahead.
 */
#include <gtest/gtest.h>

#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace {

using engine::Vec3;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles outside the range come back wrapped, -90 as 270 and 450 as 90. The comparison is plain,
// so 359.9999 where 0 is expected would fail. Pitch stays between -20 and 30, away from 90
// degrees, where Euler angles stop being unique.
TEST(MathTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vec3 in, out;
    } cases[] = {
        {{0, 90, 0}, {0, 90, 0}},   {{30, 45, 10}, {30, 45, 10}}, {{0, -90, 0}, {0, 270, 0}},
        {{-20, 0, 0}, {340, 0, 0}}, {{0, 450, 0}, {0, 90, 0}},    {{10, 200, 350}, {10, 200, 350}},
    };
    for (const Case& c : cases) expectNear(engine::quatToEuler(engine::eulerToQuat(c.in)), c.out);
}

TEST(MathTest, YawTurnsForwardTowardRightAndPitchTurnsItDown) {
    expectNear(engine::eulerToQuat({0, 90, 0}) * engine::kForward, {1, 0, 0});
    expectNear(engine::eulerToQuat({90, 0, 0}) * engine::kForward, {0, -1, 0});
}

// The result is not wrapped: from 350 to 10 the arc is +20, so halfway is 360 and not 0. A factor
// of 2 is held to 1 and stops at 90.
TEST(MathTest, LerpAngleTakesTheShorterArc) {
    EXPECT_NEAR(engine::lerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(engine::lerpAngle(10, 350, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(engine::lerpAngle(0, 90, 2.0f), 90, 1e-4f);
    EXPECT_NEAR(engine::deltaAngle(10, 350), -20, 1e-4f);
}

TEST(MathTest, SlerpOfPointsTurnsAboutTheOriginAndLerpsLength) {
    Vec3 half = engine::slerpPoints({10, 0, 0}, {0, 0, 20}, 0.5f);
    EXPECT_NEAR(glm::length(half), 15, 1e-3f);
    expectNear(glm::normalize(half), glm::normalize(Vec3(1, 0, 1)));
    expectNear(engine::slerpPoints({1, 0, 0}, {0, 1, 0}, 1.5f), {0, 1, 0});
}

TEST(MathTest, LookRotationPointsForwardAtTheTarget) {
    expectNear(engine::lookRotation({3, 0, 3}) * engine::kForward, glm::normalize(Vec3(1, 0, 1)));
    expectNear(engine::lookRotation({0, 0, 1}) * engine::kRight, {1, 0, 0});
}

}  // namespace
