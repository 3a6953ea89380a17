/*
 * Computes a sprite's world rectangle from its size and world matrix, ignoring rotation.
 */
#include "scene/world_bounds.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace pawtel {

WorldBounds WorldBounds::Of(const SpriteRenderer& sprite) {
    const glm::mat4 world = sprite.gameObject()->transform.WorldMatrix();
    const glm::vec3 centre(world[3]);
    // Column lengths are the world scale, parents included: width 2 at scale 1.5 reaches 1.5
    // either side.
    const glm::vec2 scale{glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1]))};
    const glm::vec3 half{sprite.size.x * scale.x * 0.5f, sprite.size.y * scale.y * 0.5f, 0.0f};
    return {centre - half, centre + half};
}

}  // namespace pawtel
