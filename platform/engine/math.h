#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

/// RGBA colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color rgb(float r, float g, float b) { return {r, g, b, 1}; }
    static Color hex(uint32_t rgb);
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

/// Y up, +Z forward, +X right.
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};

/// Rotation from Euler angles in degrees (pitch x, yaw y, roll z; roll applied first, then pitch, then yaw).
Quat eulerToQuat(Vec3 degrees);
/// Euler angles in degrees, each in 0..360, of a rotation.
Vec3 quatToEuler(Quat rotation);
/// Rotation that turns +Z toward `forward` with `up` kept as close as possible.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

float clamp01(float value);
/// Linear interpolation with t clamped to 0..1.
float lerp(float a, float b, float t);
Vec3 lerp(Vec3 a, Vec3 b, float t);
Color lerp(Color a, Color b, float t);
/// Spherical interpolation of points about the origin: the direction turns, the length is lerped; t clamped.
Vec3 slerpPoints(Vec3 a, Vec3 b, float t);
/// Spherical interpolation of rotations, t clamped.
Quat slerp(Quat a, Quat b, float t);
/// Interpolation of angles in degrees along the shorter arc, t clamped.
float lerpAngle(float a, float b, float t);
/// Signed shortest difference from angle a to angle b in degrees, -180..180.
float deltaAngle(float a, float b);
/// Value wrapped into 0..length.
float repeat(float value, float length);
/// Moves current toward target by at most maxDelta.
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);

}  // namespace engine
