#pragma once

#include <vector>

#include "engine/render/ortho_camera.hpp"
#include "engine/services/renderer.hpp"

namespace pawtel {

class GameObject;
class Scene;
class SpriteRenderer;

// Draws every enabled SpriteRenderer on an active object through the camera: farthest first,
// and objects at the same distance in tree order (parents before children, siblings in order),
// so a later sibling is drawn over an earlier one. Its buffer is kept between frames.
class WorldDrawPass {
  public:
    OrthoCamera& Camera() { return camera_; }
    void Draw(Renderer& renderer, Scene& scene);

  private:
    struct Item {
        const SpriteRenderer* sprite;
        glm::vec3 position;
        glm::vec2 scale;
        float rotationDegrees;
        float depth;
        int order;
    };

    void Collect(GameObject& object);

    OrthoCamera camera_;
    std::vector<Item> items_;
};

}  // namespace pawtel
