/*
 * Reads and writes rotations in world space by walking the parent chain, and builds a rotation
 * from a direction.
 */
#include "engine/anim/transform_rotation.hpp"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/scene/game_object.hpp"

namespace pawtel {
namespace {

constexpr float MIN_DIRECTION_LENGTH = 1e-6f;
// About 0.8 degrees from vertical, where world up is too close to the direction to fix a sideways
// axis.
constexpr float NEARLY_VERTICAL = 0.9999f;

}  // namespace

glm::quat WorldRotation(const Transform& transform) {
    glm::quat rotation = transform.LocalRotation();
    for (const GameObject* parent = transform.gameObject().Parent(); parent != nullptr;
         parent = parent->Parent()) {
        // Each parent goes on the left, so the object's own rotation is applied first and the
        // root's last.
        rotation = parent->transform.LocalRotation() * rotation;
    }
    return rotation;
}

void SetWorldRotation(Transform& transform, const glm::quat& rotation) {
    const GameObject* parent = transform.gameObject().Parent();
    // Solves parent * local = rotation for local; normalizing removes rounding error built up
    // along the chain.
    transform.SetLocalRotation(parent != nullptr
                                   ? glm::normalize(glm::inverse(WorldRotation(parent->transform)) * rotation)
                                   : rotation);
}

glm::quat LookRotation(const glm::vec3& direction, const glm::quat& fallback) {
    const float length = glm::length(direction);
    if (!std::isfinite(length) || length < MIN_DIRECTION_LENGTH) {
        return fallback;
    }
    const glm::vec3 forward = direction / length;
    const glm::vec3 up = std::fabs(forward.y) > NEARLY_VERTICAL ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(forward, up);
}

}  // namespace pawtel
