/*
 * Stores local values only and works out each world value by walking up the parents, so nothing
 * needs refreshing when a parent moves. World setters convert into the parent's frame before
 * storing. Each change made here ends in touch(), which takes the next number from one shared
 * counter.
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Transform::setParent(Transform* parent) {
    if (parent_ == parent) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    touch();
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    touch();
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
    Quat q = glm::normalize(world);
    // rotation() puts the parent on the left, so its inverse goes there too; normalising keeps the
    // product a unit quaternion.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
    touch();
}

void Transform::lookAt(Vec3 worldTarget, Vec3 up) {
    setRotation(lookRotation(worldTarget - position(), up));
}

glm::mat4 Transform::localToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

uint64_t Transform::chainStamp() const {
    uint64_t stamp = stamp_;
    // One counter feeds every stamp, so the largest is the chain's latest change: own 5 under a
    // parent at 9 gives 9.
    for (const Transform* up = parent_; up; up = up->parent_) stamp = std::max(stamp, up->stamp_);
    return stamp;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return Vec3(localToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1.0f));
}

}  // namespace engine
