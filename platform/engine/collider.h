#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
class PhysicsWorld;

/// What a touch reports to one side about the other side.
struct Collision {
    /// The other object (the one holding the collider that was hit); its tag says what it is.
    GameObject* gameObject = nullptr;
    /// The other collider.
    Collider* collider = nullptr;
    /// The other body, null for static geometry.
    Rigidbody* rigidbody = nullptr;
    /// Speed of the two bodies against each other just before the touch, m/s.
    float relativeSpeed = 0.0f;
    /// World point of the touch.
    Vec3 point{0, 0, 0};
};

/// A shape of an object for physics. Static without a Rigidbody on the object or above it; part of that
/// body otherwise. A trigger reports entries and exits instead of pushing back. Fields set right after adding
/// a collider take effect at the next physics step, as do later changes to triggers and body parts; static
/// colliders are meant to stand still, and one moved or resized later is picked up within a few steps (give
/// moving things a kinematic Rigidbody).
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Reports entries and exits; nothing bounces off it.
    bool isTrigger = false;
    /// Offset of the shape from the object, in the object's local space.
    Vec3 center{0, 0, 0};

    /// The body this collider is part of, or null when it is static (or not in the world).
    Rigidbody* attachedRigidbody() const { return body_; }
    /// True while the collider is in the physics world.
    bool inWorld() const { return inWorld_; }

    /// Joins the world: static, a trigger, or part of the body above.
    void onEnable() override;
    /// Leaves the world at once.
    void onDisable() override;

    /// Bullet's shape at the given scale of the object.
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;
    /// Planes cannot be part of a moving body.
    virtual bool canMove() const { return true; }
    /// The shape's own measures (size, radius, height); a change after joining rebuilds the shape.
    virtual Vec3 dimensions() const = 0;
    /// Measures, centre or trigger flag differ from what the world last built.
    bool shapeChanged() const;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    bool inWorld_ = false;
    Rigidbody* body_ = nullptr;
    // Set while static or a trigger: the collider's own Bullet object and shape.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    void markBuilt();
    // Pose stamp of the transform when the own object was last placed.
    uint64_t placedStamp_ = 0;
    Vec3 builtDimensions_{0, 0, 0};
    Vec3 builtCenter_{0, 0, 0};
    bool builtTrigger_ = false;
    // Its index in the world's list of static colliders or of triggers (as it was built).
    size_t ownSlot_ = 0;
};

/// A box of `size` (before the object's scale) around `center`.
class BoxCollider : public Collider {
public:
    /// Edge lengths along the local axes.
    Vec3 size{1, 1, 1};
    /// A box of half the size, scaled.
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    /// The size.
    Vec3 dimensions() const override { return size; }
};

/// A ball of `radius`.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    /// A sphere scaled by the largest axis of the scale.
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    /// The radius in x.
    Vec3 dimensions() const override { return {radius, 0, 0}; }
};

/// A capsule along the local Y axis; `height` is the whole length, ends included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// Whole length along Y, round ends included.
    float height = 2.0f;
    /// A capsule whose radius scales with x and z and whose length scales with y.
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    /// Radius and height.
    Vec3 dimensions() const override { return {radius, height, 0}; }
};

/// A large static plane facing up at the object's height.
class GroundCollider : public Collider {
public:
    /// An endless plane with its normal up.
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    /// Always static.
    bool canMove() const override { return false; }
    /// No measures.
    Vec3 dimensions() const override { return {0, 0, 0}; }
};

}  // namespace engine
