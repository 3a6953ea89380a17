#pragma once

#include <glm/glm.hpp>

namespace pawtel {

// The one camera over the 3D scene: orthographic, looking along +z (into the building's front)
// and tilted down by `pitchDegrees` so the floors are seen a little from above. World y is up;
// screen pixels run from the top-left corner with y down.
class OrthoCamera {
  public:
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    float pitchDegrees = 0.0f;
    // Half the visible height in world units on a portrait screen; smaller zooms in.
    float orthographicSize = 5.0f;
    // The widest screen shape (width / height) that shows the whole orthographic size upright.
    static constexpr float PORTRAIT_ASPECT = 1080.0f / 1920.0f;

    void SetViewport(glm::ivec2 pixels) { viewport_ = glm::max(pixels, glm::ivec2(1)); }
    glm::ivec2 Viewport() const { return viewport_; }

    glm::vec3 Right() const { return {1.0f, 0.0f, 0.0f}; }
    glm::vec3 Up() const;
    glm::vec3 Forward() const;
    // Half the height shown in world units. A screen wider than the portrait shape keeps the
    // geometric mean of the portrait width and height in view, so a landscape window shows the
    // building larger instead of a thin column in a wide sky, and still more than one floor.
    float HalfHeight() const;
    // How many screen pixels one world unit covers; a degenerate size counts as the smallest one.
    float PixelsPerUnit() const;

    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    // The point under a screen pixel on the plane z = planeZ (the building's front is z = 0).
    glm::vec3 ScreenToWorld(const glm::vec2& screen, float planeZ = 0.0f) const;
    // Distance along the view direction: larger is farther and drawn first.
    float Depth(const glm::vec3& world) const;

  private:
    glm::ivec2 viewport_{1080, 1920};
};

}  // namespace pawtel
