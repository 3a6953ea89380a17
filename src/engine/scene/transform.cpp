/*
 * Stores an object's local position, rotation and scale and derives its world values on demand.
 * Setters flag the object and its descendants; the next query runs Refresh, which brings the
 * ancestors up to date before this transform. The inverse has its own flag, so it is computed only
 * when asked for, as SetWorldPosition does of the parent.
 */
#include "engine/scene/transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.hpp"

namespace pawtel {
namespace {

const Transform* ParentOf(const GameObject& owner) {
    const GameObject* parent = owner.Parent();
    return parent != nullptr ? &parent->transform : nullptr;
}

}  // namespace

void Transform::SetLocalPosition(const glm::vec3& position) {
    const bool changed = position != localPosition_;
    localPosition_ = position;
    if (changed) {
        MarkStale();
    }
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    const bool changed = rotation != localRotation_;
    localRotation_ = rotation;
    if (changed) {
        MarkStale();
    }
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    const bool changed = scale != localScale_;
    localScale_ = scale;
    if (changed) {
        MarkStale();
    }
}

void Transform::MarkStale() {
    if (stale_) {
        return;
    }
    stale_ = true;
    for (const auto& child : owner_.Children()) {
        child->transform.MarkStale();
    }
}

// A point is scaled first, then rotated, then moved: with scale 2, no rotation and position (5, 0,
// 0), the point (1, 0, 0) lands at (7, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition_);
    matrix *= glm::mat4_cast(localRotation_);
    return glm::scale(matrix, localScale_);
}

void Transform::Refresh() const {
    if (!stale_) {
        return;
    }
    const Transform* parent = ParentOf(owner_);
    // The parent's world_ is read below, so it must be current first. This order also means no
    // clean transform sits under a stale parent, which MarkStale relies on when it stops early.
    if (parent != nullptr) {
        parent->Refresh();
    }
    const glm::mat4 local = LocalMatrix();
    world_ = parent != nullptr ? parent->world_ * local : local;
    worldRotation_ = parent != nullptr ? parent->worldRotation_ * localRotation_ : localRotation_;
    stale_ = false;
    inverseStale_ = true;
}

const glm::mat4& Transform::WorldMatrix() const {
    Refresh();
    return world_;
}

const glm::mat4& Transform::WorldInverse() const {
    Refresh();
    if (inverseStale_) {
        worldInverse_ = glm::inverse(world_);
        inverseStale_ = false;
    }
    return worldInverse_;
}

glm::vec3 Transform::WorldPosition() const {
    return glm::vec3(WorldMatrix()[3]);
}

glm::quat Transform::WorldRotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetWorldPosition(const glm::vec3& position) {
    const Transform* parent = ParentOf(owner_);
    if (parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    // Under an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0).
    // The parent's matrix must be invertible, so no zero scale above.
    SetLocalPosition(glm::vec3(parent->WorldInverse() * glm::vec4(position, 1.0f)));
}

void Transform::SetLocalEulerDegrees(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

// The angles are recovered from the quaternion, so they can differ from those set and still
// describe the same rotation.
glm::vec3 Transform::LocalEulerDegrees() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}

}  // namespace pawtel
