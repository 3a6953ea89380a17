/*
 * Maps between world points and screen pixels for a tilted orthographic view. Both directions
 * share one scale from PixelsPerUnit and the same Right and Up axes, so they undo each other for
 * points on the chosen plane. Everything is worked out anew on each call, so changes to the public
 * fields count at once.
 */
#include "engine/render/ortho_camera.hpp"

#include <algorithm>
#include <cmath>

namespace pawtel {
namespace {

// Keeps HalfHeight above zero, since PixelsPerUnit divides by it.
constexpr float MIN_ORTHOGRAPHIC_SIZE = 1e-3f;
// Past this the view runs along the floor plane and a screen ray no longer meets it.
constexpr float MIN_RAY_Z = 1e-6f;

}  // namespace

glm::vec3 OrthoCamera::Up() const {
    const float pitch = glm::radians(pitchDegrees);
    return {0.0f, std::cos(pitch), std::sin(pitch)};
}

glm::vec3 OrthoCamera::Forward() const {
    const float pitch = glm::radians(pitchDegrees);
    return {0.0f, -std::sin(pitch), std::cos(pitch)};
}

float OrthoCamera::HalfHeight() const {
    const float size = std::max(orthographicSize, MIN_ORTHOGRAPHIC_SIZE);
    const float aspect = static_cast<float>(viewport_.x) / static_cast<float>(viewport_.y);
    // At 1920x1080 with size 5 the factor is sqrt(0.5625 / 1.7778) = 0.5625, so the half height is
    // 2.8125 and the half width 5.
    return aspect > PORTRAIT_ASPECT ? size * std::sqrt(PORTRAIT_ASPECT / aspect) : size;
}

float OrthoCamera::PixelsPerUnit() const {
    return static_cast<float>(viewport_.y) * 0.5f / HalfHeight();
}

glm::vec2 OrthoCamera::WorldToScreen(const glm::vec3& world) const {
    const glm::vec3 offset = world - position;
    const float scale = PixelsPerUnit();
    return {static_cast<float>(viewport_.x) * 0.5f + glm::dot(offset, Right()) * scale,
            static_cast<float>(viewport_.y) * 0.5f - glm::dot(offset, Up()) * scale};
}

glm::vec3 OrthoCamera::ScreenToWorld(const glm::vec2& screen, float planeZ) const {
    const float scale = PixelsPerUnit();
    const float right = (screen.x - static_cast<float>(viewport_.x) * 0.5f) / scale;
    const float up = (static_cast<float>(viewport_.y) * 0.5f - screen.y) / scale;
    const glm::vec3 onNearPlane = position + Right() * right + Up() * up;
    const glm::vec3 forward = Forward();
    if (std::abs(forward.z) < MIN_RAY_Z) {
        return onNearPlane;
    }
    // Slides along the view direction until z equals planeZ; this leaves the screen position
    // unchanged because Forward is at right angles to Right and Up.
    return onNearPlane + forward * ((planeZ - onNearPlane.z) / forward.z);
}

float OrthoCamera::Depth(const glm::vec3& world) const {
    return glm::dot(world - position, Forward());
}

}  // namespace pawtel
