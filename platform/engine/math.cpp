/*
 * Stateless helpers for colours, rotations, interpolation and angles on top of GLM, taking and
 * returning angles in degrees and converting to radians inside. eulerToQuat and quatToEuler share
 * one rotation order and must change together. The angle functions build on repeat, and the
 * interpolators on clamp01.
 */
#include "platform/engine/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float wrap360(float degrees) {
    float wrapped = repeat(degrees, 360.0f);
    // For a tiny negative angle such as -0.000001, repeat rounds up to exactly 360, which becomes
    // 0 here.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Color Color::hex(uint32_t rgb) {
    // 0xff8000 gives red 1, green 128/255 (about 0.5) and blue 0; bits above the lowest 24 are
    // ignored.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
}

Quat eulerToQuat(Vec3 degrees) {
    Vec3 r = degrees * kDegToRad;
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vec3 quatToEuler(Quat rotation) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the rotation is yaw * pitch * roll.
    float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Without the clamp, rounding could push the sine past 1 and asin would return NaN.
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Within about a degree of straight up or down, yaw and roll turn about the same axis and
    // cannot be told apart, so yaw takes the whole turn.
    if (std::abs(sinPitch) > 0.9999f) {
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    } else {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    }
    return {wrap360(pitch * kRadToDeg), wrap360(yaw * kRadToDeg), wrap360(roll * kRadToDeg)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 dir = glm::normalize(forward);
    // An `up` parallel to the direction leaves the roll undefined, so another axis that is not
    // parallel replaces it.
    if (glm::length(glm::cross(up, dir)) < 1e-6f) up = std::abs(dir.y) > 0.5f ? kForward : kUp;
    return glm::quatLookAtLH(dir, up);
}

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}

Color lerp(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Halfway from (2,0,0) to (0,4,0) the direction has turned 45 degrees and the length is 3, giving
// about (2.12, 2.12, 0).
Vec3 slerpPoints(Vec3 a, Vec3 b, float t) {
    t = clamp01(t);
    float lenA = glm::length(a), lenB = glm::length(b);
    // A point at the origin has no direction to turn.
    if (lenA < 1e-6f || lenB < 1e-6f) return lerp(a, b, t);
    Vec3 dirA = a / lenA, dirB = b / lenB;
    float angle = std::acos(std::clamp(glm::dot(dirA, dirB), -1.0f, 1.0f));
    float length = lenA + (lenB - lenA) * t;
    // Nearly equal directions have a cross product too short to serve as an axis.
    if (angle < 1e-5f) return glm::normalize(lerp(dirA, dirB, t)) * length;
    Vec3 axis = glm::cross(dirA, dirB);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: turn about any axis perpendicular to a.
        axis = glm::cross(dirA, std::abs(dirA.y) < 0.9f ? kUp : kRight);
    }
    Vec3 dir = glm::angleAxis(angle * t, glm::normalize(axis)) * dirA;
    return dir * length;
}

Quat slerp(Quat a, Quat b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

float repeat(float value, float length) {
    // floor keeps negative input in range: -30 over 360 gives 330. The length must not be zero.
    return value - std::floor(value / length) * length;
}

float deltaAngle(float a, float b) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float delta = repeat(b - a, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float lerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + deltaAngle(a, b) * clamp01(t);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 delta = target - current;
    float distance = glm::length(delta);
    // The second test prevents a division by zero when maxDelta is negative.
    if (distance <= maxDelta || distance < 1e-9f) return target;
    return current + delta / distance * maxDelta;
}

}  // namespace engine
