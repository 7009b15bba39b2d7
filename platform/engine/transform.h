#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of an object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    size_t childCount() const { return children_.size(); }
    /// Re-parents keeping the local values (null makes it a root).
    void setParent(Transform* parent);

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        touch();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = glm::normalize(q);
        touch();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touch();
    }
    Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) {
        localRotation_ = eulerToQuat(degrees);
        touch();
    }

    /// World-space values.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return quatToEuler(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(eulerToQuat(degrees)); }
    Vec3 lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    /// Turns the object so that +Z points at the target.
    void lookAt(Vec3 worldTarget, Vec3 up = kUp);
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    /// Rotates by Euler degrees about the local axes.
    void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * eulerToQuat(degrees)); }
    /// Local point to world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    /// Matrix from local to world space.
    glm::mat4 localToWorld() const;
    /// Rises with every change of this transform or one above it, so an unchanged stamp means an unchanged
    /// world pose (physics skips the matrix work for objects that stood still).
    uint64_t poseStamp() const { return parent_ ? chainStamp() : stamp_; }

private:
    uint64_t chainStamp() const;
    void touch() { stamp_ = ++changes_; }
    static inline uint64_t changes_ = 0;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    uint64_t stamp_ = 0;
};

}  // namespace engine
