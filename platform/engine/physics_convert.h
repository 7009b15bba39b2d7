#pragma once

// Conversions between the engine's glm types and Bullet's, for the physics files only.

#include <btBulletDynamicsCommon.h>

#include "platform/engine/math.h"

namespace engine {

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform toBt(Vec3 position, Quat rotation) {
    return btTransform(toBt(rotation), toBt(position));
}
inline Vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat toGlm(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

/// What a Bullet object's user pointer holds, told apart by its user index.
enum class PhysicsOwner { None = 0, Body = 1, Collider = 2 };

}  // namespace engine
