/*
 * Computes an object's world matrix, rotation and inverse from its local fields and its parent
 * chain, caching the results in mutable members so that const getters can rebuild them. World
 * getters go through Refresh, which brings the ancestors up to date before judging its own cache.
 * Each rebuild takes a new stamp, and a changed parent stamp makes the children rebuild when they
 * are next read.
 */
#include "engine/scene/transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.hpp"

namespace pawtel {
namespace {

std::uint64_t NextStamp() {
    static std::uint64_t last = 0;
    // Incremented before returning, so the first stamp is 1 and 0 stays free to mean never built.
    return ++last;
}

const Transform* ParentOf(const GameObject& owner) {
    const GameObject* parent = owner.Parent();
    return parent != nullptr ? &parent->transform : nullptr;
}

}  // namespace

glm::mat4 Transform::LocalMatrix() const {
    // Applied to a point, this scales first, then rotates, then translates.
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition);
    matrix *= glm::mat4_cast(localRotation);
    return glm::scale(matrix, localScale);
}

bool Transform::CacheHolds(const Transform* parent) const {
    return stamp_ != 0 && parent == builtParent_ &&
           (parent == nullptr || parent->stamp_ == builtParentStamp_) && localPosition == builtPosition_ &&
           localRotation == builtRotation_ && localScale == builtScale_;
}

void Transform::Refresh() const {
    const Transform* parent = ParentOf(owner_);
    if (parent != nullptr) {
        // Must come before CacheHolds, which compares the parent's stamp: a grandparent's move
        // shows up only once the parent has rebuilt.
        parent->Refresh();
    }
    if (CacheHolds(parent)) {
        return;
    }
    const glm::mat4 local = LocalMatrix();
    world_ = parent != nullptr ? parent->world_ * local : local;
    worldRotation_ = parent != nullptr ? parent->worldRotation_ * localRotation : localRotation;
    builtPosition_ = localPosition;
    builtRotation_ = localRotation;
    builtScale_ = localScale;
    builtParent_ = parent;
    builtParentStamp_ = parent != nullptr ? parent->stamp_ : 0;
    stamp_ = NextStamp();
}

const glm::mat4& Transform::WorldMatrix() const {
    Refresh();
    return world_;
}

const glm::mat4& Transform::WorldInverse() const {
    Refresh();
    // The inverse is computed only on demand, at most once per build of world_.
    if (inverseStamp_ != stamp_) {
        worldInverse_ = glm::inverse(world_);
        inverseStamp_ = stamp_;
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
        localPosition = position;
        return;
    }
    // The w of 1 lets the parent's translation count: with an unrotated, unscaled parent at x =
    // 10, world x = 12 becomes local x = 2.
    localPosition = glm::vec3(parent->WorldInverse() * glm::vec4(position, 1.0f));
}

void Transform::SetLocalEulerDegrees(const glm::vec3& degrees) {
    localRotation = glm::quat(glm::radians(degrees));
}

glm::vec3 Transform::LocalEulerDegrees() const {
    // Recovered from the quaternion, so the angles can differ from those set while describing the
    // same rotation.
    return glm::degrees(glm::eulerAngles(localRotation));
}

}  // namespace pawtel
