#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace pawtel {

class GameObject;

// Position, rotation and scale relative to the parent object.
//
// The world matrix, its inverse and the world rotation are cached. The local fields are public and
// written in place all over the game (`localPosition.y = ...`), so instead of setters raising a
// flag, the cache remembers the local values and the parent's build it was made from: it is stale
// exactly when one of those differs, which no write can slip past. Checking it walks up the chain
// comparing a few floats per object instead of building and multiplying a matrix per object.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::mat4 LocalMatrix() const;
    const glm::mat4& WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    // The rotation of the object in the world: the product of the rotations up the chain (scales
    // are taken as uniform and positive).
    glm::quat WorldRotation() const;
    void SetWorldPosition(const glm::vec3& position);
    void SetLocalEulerDegrees(const glm::vec3& degrees);
    glm::vec3 LocalEulerDegrees() const;

    GameObject& gameObject() const { return owner_; }

  private:
    // Rebuilds the cached world values when the local ones or the parent's have changed.
    void Refresh() const;
    bool CacheHolds(const Transform* parent) const;
    const glm::mat4& WorldInverse() const;

    GameObject& owner_;
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 worldInverse_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 builtPosition_{0.0f};
    mutable glm::quat builtRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 builtScale_{1.0f};
    mutable const Transform* builtParent_ = nullptr;
    mutable std::uint64_t builtParentStamp_ = 0;
    // Unique across all transforms and never reused, so a parent freed and another allocated at
    // the same address cannot pass for the one the cache was built from. 0: never built.
    mutable std::uint64_t stamp_ = 0;
    mutable std::uint64_t inverseStamp_ = 0;
};

}  // namespace pawtel
