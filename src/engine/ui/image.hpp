#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ui_graphic.hpp"

namespace pawtel {

// A sprite (or a plain colour when it has none) stretched over its rectangle, optionally cut by
// a fill amount. Template fields: "sprite" ("set/name"), "color" ([r, g, b, a]), "fillMethod"
// ("None", "Horizontal", "Vertical", "Radial360"), "fillAmount" (0..1), "fillOrigin",
// "raycastTarget".
class Image : public UiGraphic {
  public:
    static constexpr std::string_view TYPE_NAME = "Image";

    void Configure(const nlohmann::json& fields) override;
    void Draw(Renderer& renderer, const UiDrawState& state) const override;

    void SetFillAmount(float amount);
    float FillAmount() const { return fillAmount_; }
    // The sprite drawn: a button's look for its current state overrides the image's own.
    std::string_view ShownSprite() const { return lookSprite.empty() ? sprite : lookSprite; }

    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    // Set by a Button on the same object.
    glm::vec4 lookTint{1.0f};
    std::string lookSprite;

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace pawtel
