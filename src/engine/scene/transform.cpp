#include "engine/scene/transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.hpp"

namespace pawtel {

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition);
    matrix *= glm::mat4_cast(localRotation);
    return glm::scale(matrix, localScale);
}

glm::mat4 Transform::WorldMatrix() const {
    const GameObject* parent = owner_.Parent();
    return parent != nullptr ? parent->transform.WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::WorldPosition() const {
    return glm::vec3(WorldMatrix()[3]);
}

glm::quat Transform::WorldRotation() const {
    const GameObject* parent = owner_.Parent();
    return parent != nullptr ? parent->transform.WorldRotation() * localRotation : localRotation;
}

void Transform::SetWorldPosition(const glm::vec3& position) {
    const GameObject* parent = owner_.Parent();
    if (parent == nullptr) {
        localPosition = position;
        return;
    }
    localPosition = glm::vec3(glm::inverse(parent->transform.WorldMatrix()) * glm::vec4(position, 1.0f));
}

void Transform::SetLocalEulerDegrees(const glm::vec3& degrees) {
    localRotation = glm::quat(glm::radians(degrees));
}

glm::vec3 Transform::LocalEulerDegrees() const {
    return glm::degrees(glm::eulerAngles(localRotation));
}

}  // namespace pawtel
