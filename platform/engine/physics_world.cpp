#include "platform/engine/physics_world.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics_contacts.h"
#include "platform/engine/physics_convert.h"
#include "platform/engine/rigidbody.h"

namespace engine {
namespace {
// Static colliders checked for a move or a resize per step.
constexpr size_t kStaticChecksPerStep = 25;
// Bullet's pools of contact manifolds and collision algorithms are made whole at the start (4,096 of each,
// about 4 MB, by default); a level touches a few dozen at a time, and past the pool Bullet allocates more.
constexpr int kContactPoolSize = 256;

btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    return info;
}

void join(std::vector<Collider*>& list, Collider& collider, size_t& slot) {
    slot = list.size();
    list.push_back(&collider);
}
}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration{poolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btGhostPairCallback ghostPairs;
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()), contacts_(std::make_unique<Contacts>()) {
    bullet_->world.setGravity(btVector3(0, -9.81f, 0));
    bullet_->broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&bullet_->ghostPairs);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the world (an engine torn down out of order) must not reach back into it.
    for (Rigidbody* body : std::vector<Rigidbody*>(bodies_)) removeBody(*body);
    for (Collider* collider : std::vector<Collider*>(statics_)) removeCollider(*collider);
    for (Collider* collider : std::vector<Collider*>(triggers_)) removeCollider(*collider);
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() {
    return bullet_->world;
}

int PhysicsWorld::objectCount() const {
    return bullet_->world.getNumCollisionObjects();
}

Vec3 PhysicsWorld::gravity() const {
    return toGlm(bullet_->world.getGravity());
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    bullet_->world.setGravity(toBt(gravity));
}

void PhysicsWorld::fixedStep(float dt) {
    if (dt <= 0.0f) return;
    bodiesBeforeStep();
    syncOwnObjects();
    // No sub-steps: exactly one step of dt; interpolation between steps is ours.
    bullet_->world.stepSimulation(dt, 0);
    ++steps_;
    bodiesAfterStep();
    contacts_->update(bullet_->dispatcher);
}

// A sleeping body wakes for the step when Bullet or code woke it or code moved it; its fields and parts,
// meant to be left alone while it sleeps, are checked a few bodies at a time, like the static colliders.
void PhysicsWorld::bodiesBeforeStep() {
    wakeChangedSleepers();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rest& rest = rest_[i];
        if (rest.asleep && !rest.bullet->isActive() && rest.transform->poseStamp() == rest.poseStamp) {
            // Bullet stopped it when it fell asleep: it enters the steps after that one at rest.
            if (!rest.stopped) bodies_[i]->velocityBeforeStep_ = {0, 0, 0};
            rest.stopped = true;
            continue;
        }
        rest.asleep = false;
        bodies_[i]->beforeStep();
    }
}

void PhysicsWorld::wakeChangedSleepers() {
    const size_t count = bodies_.size();
    const size_t window = std::min(count, kStaticChecksPerStep);
    for (size_t k = 0; k < window; ++k) {
        const size_t i = (restCursor_ + k) % count;
        if (rest_[i].asleep && (bodies_[i]->settingsChanged() || bodies_[i]->shapeChanged()))
            rest_[i].asleep = false;
    }
    restCursor_ = count == 0 ? 0 : (restCursor_ + window) % count;
}

void PhysicsWorld::bodiesAfterStep() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rest& rest = rest_[i];
        if (rest.asleep && !rest.bullet->isActive()) continue;
        Rigidbody& body = *bodies_[i];
        if (!body.afterStep()) continue;
        rest = {true, false, body.body_.get(), &body.transform(), body.poseStamp_};
    }
}

// ---- static colliders and triggers: their own Bullet object each ----

namespace {
Rigidbody* bodyAbove(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* body = o->getComponent<Rigidbody>(); body && body->bulletBody()) return body;
    return nullptr;
}

btTransform ownPose(const Collider& collider) {
    const Transform& t = collider.transform();
    return toBt(t.transformPoint(collider.center), collider.canMove() ? t.rotation() : Quat(1, 0, 0, 0));
}
}  // namespace

void PhysicsWorld::addCollider(Collider& collider) {
    Rigidbody* body = bodyAbove(collider.gameObject());
    if (body && !collider.isTrigger && collider.canMove()) {
        body->rebuildShape();
        return;
    }
    collider.body_ = collider.isTrigger ? body : nullptr;
    addOwnObject(collider);
}

void PhysicsWorld::addOwnObject(Collider& collider) {
    collider.markBuilt();
    collider.shape_ = collider.makeShape(collider.transform().lossyScale());
    if (collider.isTrigger) {
        auto ghost = std::make_unique<btGhostObject>();
        ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (collider.body_) ghost->setIgnoreCollisionCheck(collider.body_->body_.get(), true);
        collider.object_ = std::move(ghost);
    } else {
        collider.object_ = std::make_unique<btCollisionObject>();
        collider.object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // As Bullet does for its static bodies: no bounds update every step; placeOwnObject does it on a
        // move.
        collider.object_->setActivationState(ISLAND_SLEEPING);
    }
    btCollisionObject& object = *collider.object_;
    object.setCollisionShape(collider.shape_.get());
    object.setUserPointer(static_cast<Component*>(&collider));
    object.setUserIndex(static_cast<int>(PhysicsOwner::Collider));
    collider.placedStamp_ = collider.transform().poseStamp();
    object.setWorldTransform(ownPose(collider));
    fresh_.push_back(&collider);
    if (collider.isTrigger) {
        bullet_->world.addCollisionObject(&object, kSensorGroup, kAllGroups & ~(kStaticGroup | kSensorGroup));
        join(triggers_, collider, collider.ownSlot_);
    } else {
        bullet_->world.addCollisionObject(&object, kStaticGroup,
                                          kAllGroups & ~(kStaticGroup | kKinematicGroup));
        join(statics_, collider, collider.ownSlot_);
    }
}

void PhysicsWorld::dropOwnObject(Collider& collider) {
    contacts_->forget(collider.object_.get());
    bullet_->world.removeCollisionObject(collider.object_.get());
    // In constant time, so that a scene of many colliders goes in time linear in their number. The list is
    // the one the collider joined (isTrigger may have changed since).
    std::vector<Collider*>& list = collider.builtTrigger_ ? triggers_ : statics_;
    Collider* last = list.back();
    list[collider.ownSlot_] = last;
    last->ownSlot_ = collider.ownSlot_;
    list.pop_back();
    if (!fresh_.empty()) std::erase(fresh_, &collider);
    collider.object_.reset();
    collider.shape_.reset();
    collider.body_ = nullptr;
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.object_) return dropOwnObject(collider);
    Rigidbody* body = collider.body_;
    collider.body_ = nullptr;
    if (body) body->rebuildShape();
}

void PhysicsWorld::placeOwnObject(Collider& collider) {
    const uint64_t stamp = collider.transform().poseStamp();
    if (stamp == collider.placedStamp_) return;
    collider.placedStamp_ = stamp;
    collider.object_->setWorldTransform(ownPose(collider));
    bullet_->world.updateSingleAabb(collider.object_.get());
}

void PhysicsWorld::syncOwnObjects() {
    // Fresh colliders and triggers every step; the many static ones a few at a time, since they are meant to
    // stand still. A resized one is built again, a moved one placed again.
    // The lists are kept between steps, so that a step allocates nothing.
    std::vector<Collider*>& due = dueScratch_;
    due.clear();
    due.swap(fresh_);
    due.insert(due.end(), triggers_.begin(), triggers_.end());
    const size_t window = std::min(statics_.size(), kStaticChecksPerStep);
    for (size_t i = 0; i < window; ++i) due.push_back(statics_[(staticCursor_ + i) % statics_.size()]);
    staticCursor_ = statics_.empty() ? 0 : (staticCursor_ + window) % statics_.size();
    std::vector<Collider*>& changed = changedScratch_;
    changed.clear();
    for (Collider* own : due) {
        if (own->shapeChanged())
            changed.push_back(own);
        else
            placeOwnObject(*own);
    }
    for (Collider* own : changed) {
        if (!own->shapeChanged()) continue;  // listed twice and built again already
        removeCollider(*own);
        addCollider(*own);
    }
}

// ---- bodies ----

void PhysicsWorld::addBody(Rigidbody& body) {
    bodies_.push_back(&body);
    rest_.emplace_back();
    body.inWorld_ = true;
    body.rebuildShape();
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    if (!body.inWorld_) return;
    contacts_->forget(body.body_.get());
    body.leave();
    body.inWorld_ = false;
    const auto at = std::find(bodies_.begin(), bodies_.end(), &body);
    rest_.erase(rest_.begin() + (at - bodies_.begin()));
    bodies_.erase(at);
    std::vector<Collider*> parts;
    parts.swap(body.parts_);
    for (Collider* part : parts) {
        part->body_ = nullptr;
        // Colliders that stay behind (the body alone was removed) become static.
        if (part->isActiveAndEnabled()) addCollider(*part);
    }
    for (Collider* trigger : triggers_)
        if (trigger->body_ == &body) trigger->body_ = nullptr;
}

// ---- queries ----

namespace {
struct SolidRay : btCollisionWorld::ClosestRayResultCallback {
    SolidRay(const btVector3& from, const btVector3& to, const btCollisionObject* ignore)
        : ClosestRayResultCallback(from, to), ignore(ignore) {
        m_collisionFilterGroup = PhysicsWorld::kDynamicGroup;
        m_collisionFilterMask = PhysicsWorld::kAllGroups & ~PhysicsWorld::kSensorGroup;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != ignore && ClosestRayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        if (!result.m_collisionObject->hasContactResponse()) return m_closestHitFraction;
        part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }
    const btCollisionObject* ignore;
    int part = -1;
};
}  // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           const Rigidbody* ignore) const {
    if (glm::length(direction) < 1e-6f || maxDistance <= 0.0f) return false;
    Vec3 dir = glm::normalize(direction);
    btVector3 from = toBt(origin), to = toBt(origin + dir * maxDistance);
    SolidRay ray(from, to, ignore ? ignore->bulletBody() : nullptr);
    bullet_->world.rayTest(from, to, ray);
    if (!ray.hasHit()) return false;
    const btCollisionObject* object = ray.m_collisionObject;
    auto* owner = static_cast<Component*>(object->getUserPointer());
    hit = RaycastHit{};
    hit.point = toGlm(ray.m_hitPointWorld);
    hit.normal = glm::normalize(toGlm(ray.m_hitNormalWorld));
    hit.distance = ray.m_closestHitFraction * maxDistance;
    hit.bulletObject = object;
    if (static_cast<PhysicsOwner>(object->getUserIndex()) == PhysicsOwner::Body) {
        hit.rigidbody = static_cast<Rigidbody*>(owner);
        hit.collider = hit.rigidbody->partAt(ray.part);
    } else if (owner) {
        hit.collider = static_cast<Collider*>(owner);
    }
    hit.gameObject =
        hit.collider ? &hit.collider->gameObject() : (hit.rigidbody ? &hit.rigidbody->gameObject() : nullptr);
    return true;
}

}  // namespace engine
