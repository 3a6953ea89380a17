#pragma once

#include <glm/glm.hpp>

namespace pawtel {

class SpriteRenderer;

// The box a sprite covers in the world: its drawn rectangle, with the object's z as its depth.
struct WorldBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    static WorldBounds Of(const SpriteRenderer& sprite);
};

}  // namespace pawtel
