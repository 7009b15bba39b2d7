/*
 * Moves colliders in and out of the physics world and builds their Bullet shapes from their
 * measures and the object's scale. markBuilt copies the fields a shape was built from, and
 * shapeChanged compares against that copy.
 */
#include "platform/engine/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/physics_convert.h"
#include "platform/engine/physics_world.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::onEnable() {
    inWorld_ = true;
    engine().service<PhysicsWorld>().addCollider(*this);
}

void Collider::onDisable() {
    // A repeated call must not remove the collider twice.
    if (!inWorld_) return;
    inWorld_ = false;
    engine().service<PhysicsWorld>().removeCollider(*this);
}

bool Collider::shapeChanged() const {
    return dimensions() != builtDimensions_ || center != builtCenter_ || isTrigger != builtTrigger_;
}

void Collider::markBuilt() {
    builtDimensions_ = dimensions();
    builtCenter_ = center;
    builtTrigger_ = isTrigger;
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    // Bullet takes half extents: size 2 at scale -3 gives 3.
    return std::make_unique<btBoxShape>(toBt(glm::abs(size * scale) * 0.5f));
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale) const {
    Vec3 s = glm::abs(scale);
    // A Bullet sphere cannot be stretched, so the largest axis sets its radius.
    return std::make_unique<btSphereShape>(radius * std::max({s.x, s.y, s.z}));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(Vec3 scale) const {
    Vec3 s = glm::abs(scale);
    float r = radius * std::max(s.x, s.z);
    float length = height * s.y;
    // Bullet's capsule height leaves out the round ends: height 2 with radius 0.5 passes 1. Too
    // short a capsule becomes a ball.
    return std::make_unique<btCapsuleShape>(r, std::max(0.0f, length - 2.0f * r));
}

std::unique_ptr<btCollisionShape> GroundCollider::makeShape(Vec3) const {
    return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f);
}

}  // namespace engine
