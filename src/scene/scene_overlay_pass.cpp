/*
 * Walks the scene's object tree and draws the enabled texts and playing particle emitters it
 * finds. An object's own components are drawn before its children. Text sizes are given in world
 * units and turned into pixels through the camera, then drawn in screen space.
 */
#include "scene/scene_overlay_pass.hpp"

#include "engine/fx/particle_emitter.hpp"
#include "engine/render/ortho_camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/renderer.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {

void SceneOverlayPass::Draw(Renderer& renderer, Scene& scene, const OrthoCamera& camera) {
    for (const auto& root : scene.Roots()) {
        Visit(renderer, *root, camera);
    }
}

void SceneOverlayPass::Visit(Renderer& renderer, GameObject& object, const OrthoCamera& camera) {
    // Returning here also skips the children, so hiding an object hides its whole subtree.
    if (object.IsDestroyed() || !object.ActiveSelf()) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) {
            continue;
        }
        if (auto* text = dynamic_cast<WorldText*>(component.get())) {
            if (text->text.empty()) {
                continue;
            }
            // The y entry of the matrix's y axis, which equals the vertical scale while the object
            // stands upright.
            const float scale = object.transform.WorldMatrix()[1][1];
            TextDraw draw;
            draw.text = text->text;
            draw.center = camera.WorldToScreen(object.transform.WorldPosition());
            // Fitted before the object's scale, which animates, so the size is measured once a text.
            const float pixelsPerUnit = camera.PixelsPerUnit();
            const float unscaled =
                text->maxWidth > 0.0f ? text->fittedSize.For(renderer, text->text, text->size * pixelsPerUnit,
                                                             text->maxWidth * pixelsPerUnit)
                                      : text->size * pixelsPerUnit;
            // Without a maxWidth, size 0.6 at 100 pixels per unit gives 60; an object scale of 0.5
            // makes it 30, with a 360 by 90 box and an outline of 2.4.
            draw.pixelSize = unscaled * scale;
            draw.size = {draw.pixelSize * 12.0f, draw.pixelSize * 3.0f};
            draw.color = text->color;
            // The outline takes the text's alpha so both fade together.
            draw.outlineColor.a = text->color.a;
            draw.outlineWidth = draw.pixelSize * 0.08f;
            renderer.DrawText(draw, DrawSpace::Screen);
        } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get())) {
            if (emitter->IsPlaying()) {
                emitter->Draw(renderer);
            }
        }
    }
    for (const auto& child : object.Children()) {
        Visit(renderer, *child, camera);
    }
}

}  // namespace pawtel
