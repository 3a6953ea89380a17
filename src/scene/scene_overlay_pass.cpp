/*
 * Walks the scene tree once per Draw and draws the texts and playing particle effects it meets,
 * parents before their children. Draw stores the visible area first, because DrawText reads it
 * from the member while the walk is under way. Texts are sized and placed in screen pixels, then
 * faded by that area.
 */
#include "scene/scene_overlay_pass.hpp"

#include <algorithm>
#include <string_view>

#include "engine/fx/particle_emitter.hpp"
#include "engine/render/ortho_camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/renderer.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {
namespace {

int LineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

void SceneOverlayPass::Draw(Renderer& renderer, Scene& scene, const OrthoCamera& camera,
                            const WorldTextArea& area) {
    area_ = area;
    for (const auto& root : scene.Roots()) {
        Visit(renderer, *root, camera);
    }
}

void SceneOverlayPass::Visit(Renderer& renderer, GameObject& object, const OrthoCamera& camera) {
    // An inactive or destroyed object hides its whole subtree, while a disabled component below
    // skips only itself.
    if (object.IsDestroyed() || !object.ActiveSelf()) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) {
            continue;
        }
        if (auto* text = dynamic_cast<WorldText*>(component.get())) {
            DrawText(renderer, object, *text, camera);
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

void SceneOverlayPass::DrawText(Renderer& renderer, const GameObject& object, WorldText& text,
                                const OrthoCamera& camera) {
    if (text.text.empty()) {
        return;
    }
    // The matrix's y scale, which equals the object's height scale as long as it is not rotated.
    const float scale = object.transform.WorldMatrix()[1][1];
    TextDraw draw;
    draw.text = text.text;
    draw.center = camera.WorldToScreen(object.transform.WorldPosition());
    // Fitted before the object's scale, which animates, so the size is measured once a text.
    const float pixelsPerUnit = camera.PixelsPerUnit();
    const float unscaled = text.maxWidth > 0.0f
                               ? text.fittedSize.For(renderer, text.text, text.size * pixelsPerUnit,
                                                     text.maxWidth * pixelsPerUnit)
                               : text.size * pixelsPerUnit;
    // At 100 pixels per unit, a size of 0.6 without a maximum width gives 60 pixels, and an object
    // scaled to 0.5 draws it at 30.
    draw.pixelSize = unscaled * scale;
    draw.size = {draw.pixelSize * 12.0f, draw.pixelSize * 3.0f};
    // The height passed on allows 1.2 letter heights a line, so two lines at 30 pixels count as
    // 72.
    const float fade =
        area_.FadeFor(draw.center.y, draw.pixelSize * 1.2f * static_cast<float>(LineCount(text.text)));
    if (fade <= 0.0f) {
        return;
    }
    draw.color = text.color;
    draw.color.a *= fade;
    // Copied after the fade is applied, so that the outline disappears together with the letters.
    draw.outlineColor.a = draw.color.a;
    draw.outlineWidth = draw.pixelSize * 0.08f;
    renderer.DrawText(draw, DrawSpace::Screen);
}

}  // namespace pawtel
