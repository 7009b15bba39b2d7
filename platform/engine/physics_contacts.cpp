#include "platform/engine/physics_contacts.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/physics_convert.h"

namespace engine {
namespace {

bool isSensor(const btCollisionObject* object) {
    return (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

ContactSide sideOf(const btCollisionObject* object, int part) {
    auto* owner = static_cast<Component*>(object->getUserPointer());
    if (static_cast<PhysicsOwner>(object->getUserIndex()) == PhysicsOwner::Collider) {
        auto* collider = static_cast<Collider*>(owner);
        return {collider, collider->attachedRigidbody()};
    }
    auto* body = static_cast<Rigidbody*>(owner);
    return {body->partAt(part), body};
}

Vec3 velocityOf(const ContactSide& side) {
    Rigidbody* body = side.body.get();
    return body ? body->velocityBeforeStep() : Vec3{0, 0, 0};
}

// Every component of the object hears it, through a copy so that handlers may add components.
template <class Call>
void tell(GameObject* object, Call call) {
    if (!object || object->destroyRequested()) return;
    std::vector<Component*> listeners;
    for (const auto& c : object->components()) listeners.push_back(c.get());
    for (Component* c : listeners)
        if (!c->destroyRequested()) call(*c);
}

// The object holding the collider, and the body's object when that is another one.
template <class Call>
void tellSide(const ContactSide& side, Call call) {
    GameObject* own = side.collider ? &side.collider->gameObject() : nullptr;
    GameObject* root = side.body ? &side.body->gameObject() : nullptr;
    tell(own, call);
    if (root != own) tell(root, call);
}

Collision collisionWith(const ContactSide& other, float speed, Vec3 point) {
    Collider* collider = other.collider.get();
    GameObject* object =
        collider ? &collider->gameObject() : (other.body ? &other.body->gameObject() : nullptr);
    return {object, collider, other.body.get(), speed, point};
}

}  // namespace

void PhysicsWorld::Contacts::update(btDispatcher& dispatcher) {
    collect(dispatcher);
    diff();
    // Handlers may switch objects off, which ends touches: work on a copy of this step's events.
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& event : events) dispatch(event);
}

void PhysicsWorld::Contacts::collect(btDispatcher& dispatcher) {
    found_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        const bool swapped = std::less<const void*>()(b, a);
        Touch key;
        key.a = swapped ? b : a;
        key.b = swapped ? a : b;
        // Bullet keeps a pair's points from just before contact until the pair has parted: a solid touch
        // lasts that long, and a known one keeps what was found when it began.
        auto known = std::lower_bound(touching_.begin(), touching_.end(), key);
        if (known != touching_.end() && known->samePair(key)) {
            found_.push_back(*known);
            continue;
        }
        int nearest = 0;
        for (int p = 1; p < points; ++p)
            if (manifold->getContactPoint(p).getDistance() < manifold->getContactPoint(nearest).getDistance())
                nearest = p;
        const btManifoldPoint& point = manifold->getContactPoint(nearest);
        key.trigger = isSensor(a) || isSensor(b);
        // A trigger is entered only on real overlap.
        if (key.trigger && point.getDistance() > 0.0f) continue;
        key.sideA = sideOf(swapped ? b : a, swapped ? point.m_index1 : point.m_index0);
        key.sideB = sideOf(swapped ? a : b, swapped ? point.m_index0 : point.m_index1);
        key.relativeSpeed = glm::length(velocityOf(key.sideA) - velocityOf(key.sideB));
        key.point = toGlm(point.getPositionWorldOnB());
        found_.push_back(std::move(key));
    }
    std::sort(found_.begin(), found_.end());
}

void PhysicsWorld::Contacts::diff() {
    auto before = touching_.begin();
    auto now = found_.begin();
    while (before != touching_.end() || now != found_.end()) {
        if (now == found_.end() || (before != touching_.end() && *before < *now)) {
            events_.push_back({*before++, false});
        } else if (before == touching_.end() || *now < *before) {
            events_.push_back({*now++, true});
        } else {
            ++before;
            ++now;
        }
    }
    touching_.swap(found_);
}

void PhysicsWorld::Contacts::forget(const btCollisionObject* object) {
    std::erase_if(touching_, [&](const Touch& t) { return t.a == object || t.b == object; });
}

void PhysicsWorld::Contacts::dispatch(const Event& event) {
    const Touch& t = event.touch;
    if (t.trigger) {
        if (!t.sideA.collider || !t.sideB.collider) return;
        Collider& a = *t.sideA.collider;
        Collider& b = *t.sideB.collider;
        if (event.enter) {
            tellSide(t.sideA, [&](Component& c) { c.onTriggerEnter(b); });
            tellSide(t.sideB, [&](Component& c) { c.onTriggerEnter(a); });
        } else {
            tellSide(t.sideA, [&](Component& c) { c.onTriggerExit(b); });
            tellSide(t.sideB, [&](Component& c) { c.onTriggerExit(a); });
        }
        return;
    }
    if (!event.enter) return;
    Collision aboutB = collisionWith(t.sideB, t.relativeSpeed, t.point);
    Collision aboutA = collisionWith(t.sideA, t.relativeSpeed, t.point);
    tellSide(t.sideA, [&](Component& c) { c.onCollisionEnter(aboutB); });
    tellSide(t.sideB, [&](Component& c) { c.onCollisionEnter(aboutA); });
}

}  // namespace engine
