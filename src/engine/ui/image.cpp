/*
 * Turns an image's fields and the state handed down by the tree into one screen-space quad for the
 * renderer. Configure and other callers both set the fill through SetFillAmount, so Draw can rely
 * on a value within 0..1.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"

namespace pawtel {

void Image::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.Read("sprite", sprite);
    read.Read("color", color);
    read.ReadEnum("fillMethod", fillMethod,
                  {{"None", FillMethod::None},
                   {"Horizontal", FillMethod::Horizontal},
                   {"Vertical", FillMethod::Vertical},
                   {"Radial360", FillMethod::Radial360}});
    // The amount goes through a local so that a template value is clamped like any other: 1.5 is
    // stored as 1.
    float amount = fillAmount_;
    read.Read("fillAmount", amount);
    SetFillAmount(amount);
    read.Read("fillOrigin", fillOrigin);
    read.Read("raycastTarget", raycastTarget);
}

void Image::SetFillAmount(float amount) {
    // NaN would reach the renderer's geometry; it reads as empty.
    fillAmount_ = amount == amount ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::Draw(Renderer& renderer, const UiDrawState& state) const {
    const glm::vec4 tint = color * lookTint * glm::vec4(1.0f, 1.0f, 1.0f, state.alpha);
    // A wholly transparent or wholly cut image submits no quad. The fill amount counts only when a
    // fill method is set, so an amount of 0 with None still draws the full sprite.
    if (tint.a <= 0.0f || (fillMethod != FillMethod::None && fillAmount_ <= 0.0f)) {
        return;
    }
    QuadDraw quad;
    quad.sprite = ShownSprite();
    quad.center = state.ScreenCenter();
    quad.size = state.ScreenRect().size;
    quad.rotationDegrees = state.space.rotationDegrees;
    quad.tint = tint;
    quad.fill = fillMethod;
    quad.fillAmount = fillAmount_;
    quad.fillOrigin = fillOrigin;
    renderer.DrawQuad(quad, DrawSpace::Screen);
}

}  // namespace pawtel
