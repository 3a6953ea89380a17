#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pawtel {

class GameObject;

// Position, rotation and scale relative to the parent object.
//
// The world matrix, its inverse and the world rotation are cached. Every write of a local value
// goes through a setter, which marks this transform and everything below it stale; a query
// rebuilds only what is stale, from the root down, so asking an unchanged object costs one flag
// test however deep it sits. A stale transform's children are always stale too, so marking stops
// at the first one that already is. Writing the value a transform already holds marks nothing.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);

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
    friend class GameObject;
    // The object moved under another parent: its world values, and those below it, are stale.
    void MarkStale();
    // Rebuilds the cached world values when they are stale, the parent's first.
    void Refresh() const;
    const glm::mat4& WorldInverse() const;

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 worldInverse_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool stale_ = true;
    mutable bool inverseStale_ = true;
};

}  // namespace pawtel
