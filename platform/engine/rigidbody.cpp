/*
 * Keeps a Bullet rigid body in step with an object's transform. A rebuild gathers the colliders on
 * and below the object, builds a shape around the centre of mass, places the body, applies the
 * public settings and adds it to the world. Around each physics step, beforeStep pushes edits of
 * fields or pose into Bullet and afterStep writes the simulated pose back. Both rely on the
 * current pose and its stamp to tell a move made by other code from one made by the simulation,
 * while the previous and current poses together feed the interpolation used for drawing.
 */
#include "platform/engine/rigidbody.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics_convert.h"
#include "platform/engine/physics_world.h"

namespace engine {
namespace {
// Bullet treats a mass of 0 as immovable, so a dynamic body with mass 0 or less gets this instead.
constexpr float kMinMass = 0.001f;

// Bullet scales speed by (1 - damping)^dt, so this value gives e^(-drag * dt): drag 0.05 becomes
// about 0.049, and a negative drag counts as 0.
float bulletDamping(float drag) {
    return 1.0f - std::exp(-std::max(0.0f, drag));
}
}  // namespace

Rigidbody::Rigidbody() = default;

// Members are destroyed in reverse order of declaration, so the body goes before the shapes and
// motion state it points to.
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() {
    engine().service<PhysicsWorld>().addBody(*this);
}

void Rigidbody::onDisable() {
    if (inWorld_) engine().service<PhysicsWorld>().removeBody(*this);
}

// Bullet puts a body's origin at its centre of mass, so the frame is the object's pose shifted by
// the rotated offset. afterStep undoes this shift.
btTransform Rigidbody::bodyFrame(Vec3 position, Quat rotation) const {
    return toBt(position + rotation * comOffset_, rotation);
}

// Walks the object tree depth first. Triggers are tied to the body but stay out of its shape;
// body_ must already exist, because they are told to ignore collisions with it.
void Rigidbody::collectParts(GameObject& object, std::vector<Collider*>& out) {
    for (Collider* collider : object.getComponents<Collider>()) {
        if (!collider->inWorld_) continue;
        if (collider->isTrigger) {
            collider->body_ = this;
            if (collider->object_) collider->object_->setIgnoreCollisionCheck(body_.get(), true);
        } else if (collider->canMove()) {
            out.push_back(collider);
        }
    }
    for (Transform* child : object.transform().children()) {
        GameObject& next = child->gameObject();
        auto* inner = next.getComponent<Rigidbody>();
        // A child whose own body is in the world keeps its whole subtree; one whose body is not in
        // the world is gathered like any other child.
        if (inner && inner != this && inner->inWorld_) continue;
        collectParts(next, out);
    }
}

// Takes the colliders now in the world as the body's shape and (re)joins Bullet's world.
void Rigidbody::rebuildShape() {
    PhysicsWorld& world = engine().service<PhysicsWorld>();
    if (!body_) {
        motion_ = std::make_unique<btDefaultMotionState>();
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, motion_.get(), nullptr);
        body_ = std::make_unique<btRigidBody>(info);
        body_->setUserPointer(static_cast<Component*>(this));
        body_->setUserIndex(static_cast<int>(PhysicsOwner::Body));
    }
    // The order matters: the body leaves the world before its shape changes, comOffset_ is set
    // before bodyFrame reads it, and configure needs the finished shape to work out the inertia.
    leave();
    std::vector<Collider*> parts;
    collectParts(gameObject(), parts);
    for (Collider* part : parts)
        if (part->object_) world.dropOwnObject(*part);
    const Transform& t = transform();
    comOffset_ = t.lossyScale() * centerOfMass;
    buildShape(std::move(parts), t.position(), t.rotation());
    placeBody(t.position(), t.rotation());
    configure();
    join();
}

void Rigidbody::buildShape(std::vector<Collider*> parts, Vec3 position, Quat rotation) {
    const btTransform frameInverse = bodyFrame(position, rotation).inverse();
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    for (Collider* part : parts) {
        const Transform& pt = part->transform();
        part->markBuilt();
        part->body_ = this;
        shapes.push_back(part->makeShape(pt.lossyScale()));
        // Child transforms are relative to the centre of mass frame, not to the object's origin.
        compound->addChildShape(frameInverse * toBt(pt.transformPoint(part->center), pt.rotation()),
                                shapes.back().get());
    }
    // One collider sitting on the body's frame needs no compound around it: Bullet's narrow phase is cheaper.
    const bool single = parts.size() == 1 && compound->getChildTransform(0).getOrigin().length2() < 1e-10f &&
                        compound->getChildTransform(0).getRotation().getAngle() < 1e-5f;
    // The new shape is set before the old ones are released below, so the body never points at a
    // freed shape. The compound holds plain pointers; shapes_ owns the children, in the same order
    // as parts_.
    body_->setCollisionShape(single ? shapes[0].get() : compound.get());
    compound_ = std::move(compound);
    shapes_ = std::move(shapes);
    parts_ = std::move(parts);
}

void Rigidbody::configure() {
    btRigidBody& b = *body_;
    const float m = isKinematic ? 0.0f : std::max(mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    // Inertia stays zero for a kinematic body, which forces and impacts cannot turn.
    if (m > 0.0f) body_->getCollisionShape()->calculateLocalInertia(m, inertia);
    b.setMassProps(m, inertia);
    // Read after setMassProps, which itself sets the static flag when the mass is 0; both kind
    // flags are cleared before the right one is chosen.
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (isKinematic) {
        b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // forceActivationState is needed because setActivationState cannot leave
        // DISABLE_DEACTIVATION, which would keep a body awake for good after it turned dynamic. It
        // also means that any settings change wakes a dynamic body.
        b.forceActivationState(DISABLE_DEACTIVATION);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        b.setCollisionFlags(flags);
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0.0f);
    }
    b.updateInertiaTensor();
    // Without this flag, adding the body to the world would overwrite its zero gravity with the
    // world's.
    b.setFlags(useGravity ? b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                          : b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(useGravity ? engine().service<PhysicsWorld>().bulletWorld().getGravity()
                            : btVector3(0, 0, 0));
    b.setDamping(bulletDamping(drag), bulletDamping(angularDrag));
    b.setAngularFactor(freezeRotation ? 0.0f : 1.0f);
    // A zero angular factor only blocks new turning, so spin the body already has is cleared here.
    if (freezeRotation) b.setAngularVelocity(btVector3(0, 0, 0));
    b.setSleepingThresholds(sleepLinearSpeed, sleepAngularSpeed);
    // Filled by position, so the order must match the fields of Applied.
    applied_ = {mass,        drag,       angularDrag,   sleepLinearSpeed, sleepAngularSpeed,
                isKinematic, useGravity, freezeRotation};
}

void Rigidbody::join() {
    const int group = isKinematic ? PhysicsWorld::kKinematicGroup : PhysicsWorld::kDynamicGroup;
    // Kinematic bodies skip static and other kinematic ones, since neither side of such a pair can
    // be pushed.
    const int mask =
        isKinematic ? PhysicsWorld::kAllGroups & ~(PhysicsWorld::kStaticGroup | PhysicsWorld::kKinematicGroup)
                    : PhysicsWorld::kAllGroups;
    engine().service<PhysicsWorld>().bulletWorld().addRigidBody(body_.get(), group, mask);
}

void Rigidbody::leave() {
    if (body_ && body_->isInWorld())
        engine().service<PhysicsWorld>().bulletWorld().removeRigidBody(body_.get());
}

// Covers just the fields that configure copies into Bullet. centerOfMass is checked by
// shapeChanged, and maxAngularVelocity is read afresh in afterStep.
bool Rigidbody::settingsChanged() const {
    const Applied& a = applied_;
    return a.kinematic != isKinematic || a.mass != mass || a.drag != drag || a.angularDrag != angularDrag ||
           a.gravity != useGravity || a.frozen != freezeRotation || a.sleepLinear != sleepLinearSpeed ||
           a.sleepAngular != sleepAngularSpeed;
}

// Fields changed by code take effect at the next step; a kind change needs Bullet's remove and re-add.
void Rigidbody::applySettings() {
    const Applied& a = applied_;
    if (!settingsChanged()) return;
    // These tests must come before configure, which overwrites the record that `a` refers to. A
    // change of drag alone skips this branch and is applied in place.
    if (a.kinematic != isKinematic || a.mass != mass) {
        leave();
        // A released kinematic body starts from rest, not with the speed Bullet derived from its moves.
        if (a.kinematic && !isKinematic) {
            body_->setLinearVelocity(btVector3(0, 0, 0));
            body_->setAngularVelocity(btVector3(0, 0, 0));
        }
        configure();
        join();
        return;
    }
    configure();
}

void Rigidbody::setKinematic(bool kinematic) {
    isKinematic = kinematic;
    // Outside the world only the field changes; the configure call in the next rebuild picks it
    // up.
    if (inWorld_) applySettings();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation = freeze;
    if (inWorld_) applySettings();
}

// Sets every copy of the pose together, so that neither Bullet nor the interpolation sees the jump
// as movement. Velocities are left alone: a teleported body keeps its speed.
void Rigidbody::placeBody(Vec3 position, Quat rotation) {
    btTransform frame = bodyFrame(position, rotation);
    body_->setWorldTransform(frame);
    body_->setInterpolationWorldTransform(frame);
    motion_->setWorldTransform(frame);
    previousPosition_ = currentPosition_ = position;
    previousRotation_ = currentRotation_ = rotation;
    poseStamp_ = transform().poseStamp();
}

bool Rigidbody::shapeChanged() const {
    if (transform().lossyScale() * centerOfMass != comOffset_) return true;
    for (const Collider* part : parts_)
        if (part->shapeChanged()) return true;
    return false;
}

void Rigidbody::beforeStep() {
    // A rebuild records settings, pose and stamp, so the checks after it find nothing left to do.
    if (shapeChanged()) rebuildShape();
    applySettings();
    const Transform& t = transform();
    if (isKinematic) {
        // Bullet reads a kinematic body's target from its motion state during the step and derives
        // its velocity from the change.
        motion_->setWorldTransform(bodyFrame(t.position(), t.rotation()));
    } else if (t.poseStamp() != poseStamp_) {
        Vec3 position = t.position();
        Quat rotation = t.rotation();
        // Moved by code since the last step: a teleport.
        if (position != currentPosition_ || rotation != currentRotation_) {
            placeBody(position, rotation);
            body_->activate(true);
        }
        poseStamp_ = t.poseStamp();
    }
    velocityBeforeStep_ = velocity();
}

bool Rigidbody::afterStep() {
    // Done before the early return for sleeping bodies, so their two poses become equal and
    // drawing holds still.
    previousPosition_ = currentPosition_;
    previousRotation_ = currentRotation_;
    Transform& t = transform();
    if (isKinematic) {
        // Kept current so that a body later switched to dynamic is not taken for teleported.
        currentPosition_ = t.position();
        currentRotation_ = t.rotation();
        return false;
    }
    btVector3 spin = body_->getAngularVelocity();
    // Limits the speed but keeps the axis: 10 rad/s about y with a limit of 7 becomes 7 about y.
    if (spin.length() > maxAngularVelocity) body_->setAngularVelocity(spin.normalized() * maxAngularVelocity);
    if (!body_->isActive()) return true;
    const btTransform& frame = body_->getWorldTransform();
    Quat rotation = toGlm(frame.getRotation());
    Vec3 position = toGlm(frame.getOrigin()) - rotation * comOffset_;
    t.setRotation(rotation);
    t.setPosition(position);
    // Read back, so that the next step does not mistake rounding through a parent for a teleport.
    currentPosition_ = t.position();
    currentRotation_ = t.rotation();
    poseStamp_ = t.poseStamp();
    return false;
}

Collider* Rigidbody::partAt(int index) const {
    if (parts_.empty()) return nullptr;
    // Bullet reports a negative child index for a shape that is not compound; such an index, or
    // one past the end, gives the first part.
    return index >= 0 && static_cast<size_t>(index) < parts_.size() ? parts_[static_cast<size_t>(index)]
                                                                    : parts_[0];
}

Vec3 Rigidbody::velocity() const {
    return body_ ? toGlm(body_->getLinearVelocity()) : Vec3{0, 0, 0};
}

void Rigidbody::setVelocity(Vec3 v) {
    if (!body_ || isKinematic) return;
    body_->setLinearVelocity(toBt(v));
    body_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    return body_ ? toGlm(body_->getAngularVelocity()) : Vec3{0, 0, 0};
}

void Rigidbody::setAngularVelocity(Vec3 v) {
    if (!body_ || isKinematic) return;
    body_->setAngularVelocity(toBt(v));
    body_->activate(true);
}

void Rigidbody::addForce(Vec3 force) {
    // Forces need the body to be in the world, while the velocity setters above only need it to
    // exist.
    if (!bulletBody() || isKinematic) return;
    body_->applyCentralForce(toBt(force));
    body_->activate(true);
}

void Rigidbody::addTorque(Vec3 torque) {
    if (!bulletBody() || isKinematic) return;
    body_->applyTorque(toBt(torque));
    body_->activate(true);
}

bool Rigidbody::isSleeping() const {
    return body_ && !body_->isActive();
}

void Rigidbody::wakeUp() {
    if (body_) body_->activate(true);
}

Vec3 Rigidbody::interpolatedPosition() const {
    // With x going from 2 to 3 and an alpha of 0.25, this gives 2.25.
    return lerp(previousPosition_, currentPosition_, engine().fixedAlpha());
}

Quat Rigidbody::interpolatedRotation() const {
    return slerp(previousRotation_, currentRotation_, engine().fixedAlpha());
}

glm::mat4 interpolatedLocalToWorld(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->parent()) {
        const Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
        // Bodies outside the world are passed over, so the search goes on to the next ancestor.
        if (!body || !body->bulletBody()) continue;
        glm::mat4 smoothed = glm::translate(glm::mat4(1.0f), body->interpolatedPosition()) *
                             glm::mat4_cast(body->interpolatedRotation()) *
                             glm::scale(glm::mat4(1.0f), t->lossyScale());
        // Swaps the body's stepped pose for the smoothed one and keeps the offset below it: with
        // the body at x = 10, smoothed to 9.5, a child at 12 is drawn at 11.5.
        return smoothed * glm::inverse(t->localToWorld()) * transform.localToWorld();
    }
    return transform.localToWorld();
}

}  // namespace engine
