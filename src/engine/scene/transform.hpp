#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pawtel {

class GameObject;

// Position, rotation and scale relative to the parent object.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    // The rotation of the object in the world: the product of the rotations up the chain, without
    // building the matrices (scales are taken as uniform and positive).
    glm::quat WorldRotation() const;
    void SetWorldPosition(const glm::vec3& position);
    void SetLocalEulerDegrees(const glm::vec3& degrees);
    glm::vec3 LocalEulerDegrees() const;

    GameObject& gameObject() const { return owner_; }

  private:
    GameObject& owner_;
};

}  // namespace pawtel
