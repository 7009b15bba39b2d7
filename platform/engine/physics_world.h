#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/system.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// The nearest thing a ray met.
struct RaycastHit {
    /// World point where the ray met the surface.
    Vec3 point{0, 0, 0};
    /// Surface normal at the point.
    Vec3 normal{0, 1, 0};
    /// From the ray's origin, metres.
    float distance = 0.0f;
    /// The collider met.
    Collider* collider = nullptr;
    /// The body that was hit, null for static geometry.
    Rigidbody* rigidbody = nullptr;
    /// The object holding the collider.
    GameObject* gameObject = nullptr;
    /// Bullet's object that was hit (the vehicle package's wheel rays need it).
    const btCollisionObject* bulletObject = nullptr;
};

/// The engine's one physics world on Bullet: `engine.service<PhysicsWorld>()`. Each fixed step it
/// moves the bodies by exactly one step, writes their transforms and reports touches and trigger entries.
class PhysicsWorld : public System {
public:
    /// Collision groups: triggers sit in the sensor group, which never meets static geometry.
    static constexpr int kDynamicGroup = 1;
    /// Static colliders never meet each other or kinematic bodies.
    static constexpr int kStaticGroup = 2;
    static constexpr int kKinematicGroup = 4;
    /// Triggers.
    static constexpr int kSensorGroup = 16;
    /// Every group, as a mask.
    static constexpr int kAllGroups = -1;

    /// An empty world with gravity of 9.81 m/s² down.
    PhysicsWorld();
    /// Takes what is left out of Bullet's world.
    ~PhysicsWorld() override;

    /// Steps Bullet by exactly `dt`, syncs transforms, then calls the contact and trigger steps.
    void fixedStep(float dt) override;

    /// m/s², for every body that uses gravity.
    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    /// Nearest non-trigger collider along the ray within `maxDistance`; `ignore` is skipped.
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                 const Rigidbody* ignore = nullptr) const;

    /// Bullet's world, for the vehicle package.
    btDiscreteDynamicsWorld& bulletWorld();
    /// Objects in Bullet's world right now (bodies, static colliders, triggers).
    int objectCount() const;
    /// Physics steps taken so far.
    long stepCount() const { return steps_; }

private:
    friend class Rigidbody;
    friend class Collider;
    struct Bullet;
    class Contacts;

    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void placeOwnObject(Collider& collider);
    void addOwnObject(Collider& collider);
    void dropOwnObject(Collider& collider);
    void syncOwnObjects();
    void bodiesBeforeStep();
    void wakeChangedSleepers();
    void bodiesAfterStep();

    /// What the step needs to know of a sleeping body, beside the others, so that it costs a glance: Bullet
    /// leaves it be until something wakes it or code moves it.
    struct Rest {
        bool asleep = false;
        bool stopped = false;
        const btCollisionObject* bullet = nullptr;
        const Transform* transform = nullptr;
        uint64_t poseStamp = 0;
    };

    std::unique_ptr<Bullet> bullet_;
    std::unique_ptr<Contacts> contacts_;
    std::vector<Rigidbody*> bodies_;
    // One for each of bodies_, in the same order.
    std::vector<Rest> rest_;
    // In no particular order: one leaves by swapping with the last.
    std::vector<Collider*> statics_;
    std::vector<Collider*> triggers_;
    // Joined since the last step: the code that added them may still be setting their fields.
    std::vector<Collider*> fresh_;
    // What syncOwnObjects goes through and builds again in a step.
    std::vector<Collider*> dueScratch_, changedScratch_;
    size_t staticCursor_ = 0;
    size_t restCursor_ = 0;
    long steps_ = 0;
};

}  // namespace engine
