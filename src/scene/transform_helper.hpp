#pragma once

#include <glm/glm.hpp>

namespace pawtel {

class GameObject;

// Screen and world conversions through the main camera, and small geometric helpers of the scene.
// The building is seen from its front: the camera looks along +z, world y is up, and the plane a
// tap lands on is the building's front z = plane.
class TransformHelper {
  public:
    static glm::vec3 ScreenToWorld(glm::vec2 screen, float plane);
    // Orthographic: inside the camera's viewport.
    static bool IsInView(const glm::vec3& world, bool orthographic);
    static bool IsPointerOverInterface();
    static void LookAtTarget(const glm::vec3& target, GameObject& object, float rate);
    static glm::vec3 BezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                 const glm::vec3& p3);
    static glm::vec3 TransToTargetY(const glm::vec3& v, float y) { return {v.x, y, v.z}; }
};

}  // namespace pawtel
