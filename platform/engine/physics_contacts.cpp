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

size_t PhysicsWorld::Contacts::PairHash::operator()(const Pair& pair) const {
    const auto a = reinterpret_cast<uintptr_t>(pair.a), b = reinterpret_cast<uintptr_t>(pair.b);
    return std::hash<uintptr_t>()(a ^ (b * 0x9e3779b97f4a7c15ull) ^ (b >> 17));
}

void PhysicsWorld::Contacts::update(btDispatcher& dispatcher) {
    ++step_;
    if (collect(dispatcher)) endUnseen();
    if (ended_.empty() && begun_.empty()) return;
    // Handlers may switch objects off, which ends touches: work on a copy of this step's events.
    std::vector<Touch> ended, begun;
    ended.swap(ended_);
    begun.swap(begun_);
    for (const Touch& touch : ended) dispatch(touch, false);
    for (const Touch& touch : begun) dispatch(touch, true);
}

// Goes through this step's manifolds; true when a slot that showed a touch shows it no more, so that some touch
// may have ended. While nothing changes (bodies at rest, asleep or not) that is one glance per manifold.
bool PhysicsWorld::Contacts::collect(btDispatcher& dispatcher) {
    const size_t count = static_cast<size_t>(dispatcher.getNumManifolds());
    bool lost = false;
    for (size_t i = count; i < slots_.size(); ++i) lost = lost || slots_[i].touch;
    slots_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(static_cast<int>(i));
        const btCollisionObject* body0 = manifold->getBody0();
        const btCollisionObject* body1 = manifold->getBody1();
        const bool touching = manifold->getNumContacts() > 0;
        Slot& slot = slots_[i];
        if (touching && slot.touch && slot.manifold == manifold && slot.body0 == body0 && slot.body1 == body1)
            continue;
        lost = lost || slot.touch;
        slot = {manifold, body0, body1, touching ? see(*manifold) : nullptr};
    }
    return lost;
}

// The touch a manifold with points shows: the one known for its pair, or one that begins now.
PhysicsWorld::Contacts::Touch* PhysicsWorld::Contacts::see(const btPersistentManifold& manifold) {
    const btCollisionObject* body0 = manifold.getBody0();
    const btCollisionObject* body1 = manifold.getBody1();
    const bool swapped = std::less<const void*>()(body1, body0);
    const Pair pair = swapped ? Pair{body1, body0} : Pair{body0, body1};
    // Bullet keeps a pair's points from just before contact until the pair has parted: a solid touch lasts
    // that long, and a known one keeps what was found when it began.
    if (auto known = touching_.find(pair); known != touching_.end()) return &known->second;
    const int points = manifold.getNumContacts();
    int nearest = 0;
    for (int p = 1; p < points; ++p)
        if (manifold.getContactPoint(p).getDistance() < manifold.getContactPoint(nearest).getDistance())
            nearest = p;
    const btManifoldPoint& point = manifold.getContactPoint(nearest);
    Touch touch;
    touch.trigger = isSensor(pair.a) || isSensor(pair.b);
    // A trigger is entered only on real overlap.
    if (touch.trigger && point.getDistance() > 0.0f) return nullptr;
    touch.sideA = sideOf(pair.a, swapped ? point.m_index1 : point.m_index0);
    touch.sideB = sideOf(pair.b, swapped ? point.m_index0 : point.m_index1);
    touch.relativeSpeed = glm::length(velocityOf(touch.sideA) - velocityOf(touch.sideB));
    touch.point = toGlm(point.getPositionWorldOnB());
    begun_.push_back(touch);
    return &touching_.emplace(pair, touch).first->second;
}

// Touches no slot shows in this step have ended (a pair of compound shapes has a manifold for each pair of
// parts, so a touch may be shown by several).
void PhysicsWorld::Contacts::endUnseen() {
    for (const Slot& slot : slots_)
        if (slot.touch) slot.touch->seenInStep = step_;
    std::erase_if(touching_, [&](const auto& entry) {
        if (entry.second.seenInStep == step_) return false;
        ended_.push_back(entry.second);
        return true;
    });
}

void PhysicsWorld::Contacts::forget(const btCollisionObject* object) {
    const size_t before = touching_.size();
    std::erase_if(touching_,
                  [&](const auto& entry) { return entry.first.a == object || entry.first.b == object; });
    if (touching_.size() == before) return;
    for (Slot& slot : slots_)
        if (slot.body0 == object || slot.body1 == object) slot.touch = nullptr;
}

void PhysicsWorld::Contacts::dispatch(const Touch& t, bool enter) {
    if (t.trigger) {
        if (!t.sideA.collider || !t.sideB.collider) return;
        Collider& a = *t.sideA.collider;
        Collider& b = *t.sideB.collider;
        if (enter) {
            tellSide(t.sideA, [&](Component& c) { c.onTriggerEnter(b); });
            tellSide(t.sideB, [&](Component& c) { c.onTriggerEnter(a); });
        } else {
            tellSide(t.sideA, [&](Component& c) { c.onTriggerExit(b); });
            tellSide(t.sideB, [&](Component& c) { c.onTriggerExit(a); });
        }
        return;
    }
    if (!enter) return;
    Collision aboutB = collisionWith(t.sideB, t.relativeSpeed, t.point);
    Collision aboutA = collisionWith(t.sideA, t.relativeSpeed, t.point);
    tellSide(t.sideA, [&](Component& c) { c.onCollisionEnter(aboutB); });
    tellSide(t.sideB, [&](Component& c) { c.onCollisionEnter(aboutA); });
}

}  // namespace engine
