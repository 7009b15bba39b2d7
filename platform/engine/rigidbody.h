#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;
class btTransform;
struct btDefaultMotionState;

namespace engine {

class Collider;
class PhysicsWorld;

/// A moving body: its object's colliders and those of children without a body of their own form its shape.
/// Dynamic bodies write their transform after every physics step; kinematic ones follow their transform.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// Kilograms.
    float mass = 1.0f;
    /// Follows its transform instead of being moved by forces.
    bool isKinematic = false;
    bool useGravity = true;
    /// Forces never turn the body (code still may).
    bool freezeRotation = false;
    /// Radians per second.
    float maxAngularVelocity = 7.0f;
    /// Fraction of linear / angular speed lost per second is 1 - e^-drag.
    float drag = 0.0f;
    /// The same for spin.
    float angularDrag = 0.05f;
    /// Centre of mass in the object's local space; a low one keeps vehicles on their wheels.
    Vec3 centerOfMass{0, 0, 0};
    /// Below these speeds for two seconds the body falls asleep (m/s, rad/s).
    float sleepLinearSpeed = 0.8f;
    /// The spin below which it may fall asleep, rad/s.
    float sleepAngularSpeed = 1.0f;

    /// World velocity, m/s.
    Vec3 velocity() const;
    /// Sets the world velocity and wakes the body (ignored while kinematic).
    void setVelocity(Vec3 velocity);
    /// World spin, rad/s.
    Vec3 angularVelocity() const;
    /// Sets the spin and wakes the body (ignored while kinematic).
    void setAngularVelocity(Vec3 velocity);
    /// Newtons, applied at the centre of mass during the next physics step.
    void addForce(Vec3 force);
    /// Newton-metres, during the next physics step.
    void addTorque(Vec3 torque);
    /// Switches between kinematic and dynamic at once.
    void setKinematic(bool kinematic);
    /// Sets freezeRotation at once.
    void setFreezeRotation(bool freeze);
    /// Velocity at the start of the last physics step (touch reports use it).
    Vec3 velocityBeforeStep() const { return velocityBeforeStep_; }
    /// Resting and left out of the simulation until something touches or wakes it.
    bool isSleeping() const;
    void wakeUp();

    /// Pose smoothed between the last two physics steps, for cameras and drawing.
    Vec3 interpolatedPosition() const;
    /// Rotation smoothed the same way.
    Quat interpolatedRotation() const;

    /// Bullet's body while the body is in the world, else null (the vehicle package drives it).
    btRigidBody* bulletBody() const { return inWorld_ ? body_.get() : nullptr; }
    /// The colliders that make up the shape, in Bullet's child order.
    const std::vector<Collider*>& parts() const { return parts_; }
    /// The collider behind one of Bullet's child indices (the only one when the shape is not compound).
    Collider* partAt(int index) const;

    /// Joins the world with the colliders found on and below the object.
    void onEnable() override;
    /// Leaves the world at once; colliders left behind become static.
    void onDisable() override;

private:
    friend class PhysicsWorld;
    struct Applied {
        float mass = -1, drag = -1, angularDrag = -1;
        float sleepLinear = -1, sleepAngular = -1;
        bool kinematic = false, gravity = true, frozen = false;
    };
    void rebuildShape();
    void buildShape(std::vector<Collider*> parts, Vec3 position, Quat rotation);
    bool shapeChanged() const;
    bool settingsChanged() const;
    void collectParts(GameObject& object, std::vector<Collider*>& out);
    void configure();
    void join();
    void leave();
    void applySettings();
    void beforeStep();
    /// Takes the pose Bullet worked out; true when the body is asleep.
    bool afterStep();
    void placeBody(Vec3 position, Quat rotation);
    btTransform bodyFrame(Vec3 position, Quat rotation) const;

    bool inWorld_ = false;
    std::unique_ptr<btDefaultMotionState> motion_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> parts_;
    Applied applied_;
    Vec3 previousPosition_{0, 0, 0}, currentPosition_{0, 0, 0};
    Quat previousRotation_{1, 0, 0, 0}, currentRotation_{1, 0, 0, 0};
    Vec3 velocityBeforeStep_{0, 0, 0};
    // Pose stamp of the transform when current* was last taken from it or written to it.
    uint64_t poseStamp_ = 0;
    // Centre of mass from the object's origin, object scale applied.
    Vec3 comOffset_{0, 0, 0};
};

/// Local-to-world matrix of a transform, with the motion of the body it rides on smoothed between steps.
glm::mat4 interpolatedLocalToWorld(const Transform& transform);

}  // namespace engine
