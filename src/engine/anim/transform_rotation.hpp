#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pawtel {

class Transform;

// World rotation of an object: its parents' rotations composed with its own (scale ignored).
glm::quat WorldRotation(const Transform& transform);
void SetWorldRotation(Transform& transform, const glm::quat& rotation);
// The rotation that turns local +z along `direction` keeping world up; `fallback` when the
// direction is zero or not finite. Straight up or down keeps the world z axis as up instead.
glm::quat LookRotation(const glm::vec3& direction, const glm::quat& fallback);

}  // namespace pawtel
