/*
 * Draws a scene's sprites in two stages: Collect walks the object tree and records each visible
 * sprite with its world placement and depth, then Draw sorts the records and submits them as
 * quads. Depth is taken from the camera during collection, so the camera must be in place before
 * Draw is called.
 */
#include "engine/render/world_draw_pass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"

namespace pawtel {

void WorldDrawPass::Draw(Renderer& renderer, Scene& scene) {
    camera_.SetViewport(renderer.ViewportPixels());
    items_.clear();
    for (const auto& root : scene.Roots()) {
        Collect(*root);
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // std::sort does not keep equal elements in place, so the collection index has to break
        // ties.
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    renderer.SetCamera(camera_);
    for (const Item& item : items_) {
        QuadDraw quad;
        quad.sprite = item.sprite->sprite;
        quad.center = {item.position.x, item.position.y};
        quad.worldZ = item.position.z;
        quad.size = item.sprite->size * item.scale;
        quad.rotationDegrees = item.rotationDegrees;
        quad.tint = item.sprite->color;
        quad.depth = item.depth;
        renderer.DrawQuad(quad, DrawSpace::World);
    }
}

void WorldDrawPass::Collect(GameObject& object) {
    // Returning here skips the children too, so an inactive parent hides its whole subtree.
    if (object.IsDestroyed() || !object.ActiveSelf()) {
        return;
    }
    for (const auto& component : object.Components()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get());
        if (sprite == nullptr || !sprite->IsEnabled()) {
            continue;
        }
        const glm::mat4 world = object.transform.WorldMatrix();
        const glm::vec3 position(world[3]);
        // Scale is the length of each axis column, and rotation is the angle of the x axis: a
        // first column of (0, 2, 0) gives scale 2 and 90 degrees.
        const glm::vec2 scale{glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1]))};
        const float rotation = glm::degrees(std::atan2(world[0][1], world[0][0]));
        items_.push_back(
            {sprite, position, scale, rotation, camera_.Depth(position), static_cast<int>(items_.size())});
    }
    for (const auto& child : object.Children()) {
        Collect(*child);
    }
}

}  // namespace pawtel
