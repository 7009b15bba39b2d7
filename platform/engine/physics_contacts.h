#pragma once

// Touch and trigger bookkeeping of the physics world: a diff of Bullet's contact manifolds per step.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/physics_world.h"
#include "platform/engine/rigidbody.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

/// One side of a touch: the collider met, the body it belongs to and the objects to tell.
struct ContactSide {
    /// The collider met (for a body, the part the touch came through).
    Ref<Collider> collider;
    /// The body the collider belongs to, if any.
    Ref<Rigidbody> body;
};

/// The touches and trigger overlaps in progress, and the calls when they begin and end.
class PhysicsWorld::Contacts {
public:
    /// Compares this step's manifolds with the last step's and calls the exit steps, then the enter steps.
    void update(btDispatcher& dispatcher);
    /// Drops every touch of an object leaving the world; no exit is reported for it.
    void forget(const btCollisionObject* object);

private:
    /// The two objects of a touch, the lower address first.
    struct Pair {
        const btCollisionObject* a = nullptr;
        const btCollisionObject* b = nullptr;
        bool operator==(const Pair&) const = default;
    };
    struct PairHash {
        size_t operator()(const Pair& pair) const;
    };
    /// What was found when the touch began; kept while it lasts.
    struct Touch {
        bool trigger = false;
        ContactSide sideA, sideB;
        float relativeSpeed = 0.0f;
        Vec3 point{0, 0, 0};
        uint64_t seenInStep = 0;
    };
    /// What one of Bullet's manifolds showed in the last step: a manifold still in its place, between the same
    /// objects and with points, shows the same touch and needs no look-up.
    struct Slot {
        const btPersistentManifold* manifold = nullptr;
        const btCollisionObject* body0 = nullptr;
        const btCollisionObject* body1 = nullptr;
        Touch* touch = nullptr;
    };
    bool collect(btDispatcher& dispatcher);
    Touch* see(const btPersistentManifold& manifold);
    void endUnseen();
    static void dispatch(const Touch& touch, bool enter);

    // Nodes keep their place, so slots may point at them. Every touch here is shown by one slot or more.
    std::unordered_map<Pair, Touch, PairHash> touching_;
    std::vector<Slot> slots_;
    std::vector<Touch> begun_, ended_;
    uint64_t step_ = 0;
};

}  // namespace engine
