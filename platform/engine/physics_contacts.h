#pragma once

// Touch and trigger bookkeeping of the physics world: a diff of Bullet's contact manifolds per step.

#include <functional>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/physics_world.h"
#include "platform/engine/rigidbody.h"

class btDispatcher;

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
    /// Compares this step's manifolds with the last step's and calls the enter and exit steps.
    void update(btDispatcher& dispatcher);
    /// Drops every touch of an object leaving the world; no exit is reported for it.
    void forget(const btCollisionObject* object);

private:
    struct Touch {
        const btCollisionObject* a = nullptr;
        const btCollisionObject* b = nullptr;
        bool trigger = false;
        ContactSide sideA, sideB;
        float relativeSpeed = 0.0f;
        Vec3 point{0, 0, 0};
        bool operator<(const Touch& other) const {
            std::less<const void*> less;
            return less(a, other.a) || (a == other.a && less(b, other.b));
        }
        bool samePair(const Touch& other) const { return a == other.a && b == other.b; }
    };
    struct Event {
        Touch touch;
        bool enter;
    };
    void collect(btDispatcher& dispatcher);
    void diff();
    static void dispatch(const Event& event);

    std::vector<Touch> touching_;
    std::vector<Touch> found_;
    std::vector<Event> events_;
};

}  // namespace engine
