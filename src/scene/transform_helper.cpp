/*
 * Converts between screen and world through the main camera, and gives scene code its turning and
 * curve maths. The helpers keep no state of their own; the camera and input are fetched from
 * CameraViewMgr at each call.
 */
#include "scene/transform_helper.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "scene/camera_view_mgr.hpp"

namespace pawtel {

glm::vec3 TransformHelper::ScreenToWorld(glm::vec2 screen, float plane) {
    return CameraViewMgr::Instance().MainCamera().ScreenToWorld(screen, plane);
}

bool TransformHelper::IsInView(const glm::vec3& world, bool orthographic) {
    const OrthoCamera& camera = CameraViewMgr::Instance().MainCamera();
    const glm::vec2 screen = camera.WorldToScreen(world);
    const glm::vec2 viewport(camera.Viewport());
    const glm::vec2 v{screen.x / viewport.x, screen.y / viewport.y};
    // An orthographic caller skips the depth test. For perspective, a positive dot means the point
    // lies in front of the camera, since one behind it could still project into the viewport.
    const float facing =
        orthographic ? 1.0f : glm::dot(glm::normalize(world - camera.position), camera.Forward());
    return facing > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

bool TransformHelper::IsPointerOverInterface() {
    return UiSystem::Instance().IsPointerOverUI(CameraViewMgr::GetInput().TouchScreen());
}

void TransformHelper::LookAtTarget(const glm::vec3& target, GameObject& object, float rate) {
    glm::vec3 d = target - object.transform.WorldPosition();
    // Turning stays about the vertical, so a dog stepping up to its seat does not tip over.
    d.y = 0.0f;
    // Compares the squared length, so targets within 0.0001 on the ground plane are ignored;
    // normalizing a zero vector would give NaN.
    if (glm::dot(d, d) < 1e-8f) {
        return;
    }
    const glm::quat look = glm::quatLookAtLH(glm::normalize(d), glm::vec3(0.0f, 1.0f, 0.0f));
    const float t = glm::clamp(rate, 0.0f, 1.0f);
    glm::quat from = object.transform.LocalRotation();
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round.
    if (glm::dot(from, look) < 0.0f) {
        from = -from;
    }
    // A linear blend shortens the quaternion, so it is normalized again. A rate of 1 faces the
    // target at once, 0 leaves the object as it is.
    object.transform.SetLocalRotation(glm::normalize(glm::lerp(from, look, t)));
}

glm::vec3 TransformHelper::BezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                       const glm::vec3& p3) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

}  // namespace pawtel
