#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

#include "engine/scene/component.hpp"

namespace pawtel {

// Shrinks a window root that fills its canvas until the cards centred on it fit the canvas
// height, keeping MARGIN free above and below; a canvas tall enough leaves it at scale 1. The
// root's rectangle grows by the same factor, so whatever stretches over it (the dimming cover,
// the tap-outside area) still covers the whole screen. Applied at start, after every resize and
// when the window changes its cards' size.
class FitHeight : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "FitHeight";
    static constexpr float MARGIN = 30.0f;
    // The currency bar and the bottom bar with its tallest button, in canvas units, for a window
    // that keeps both in view.
    static constexpr float CURRENCY_BAR = 150.0f;
    static constexpr float BOTTOM_BAR = 230.0f;

    void Start() override { Apply(); }
    void Update() override;
    void Apply();
    // From now on the cards fit and are centred between the currency bar and the bottom bar.
    void KeepBetweenBars();
    // The height the centred children span around the root's centre, in the root's units.
    float ContentHeight() const;

  private:
    std::optional<glm::vec2> baseSize_;
    std::optional<glm::vec2> basePosition_;
    float top_ = MARGIN;
    float bottom_ = MARGIN;
    long screenVersion_ = -1;
};

}  // namespace pawtel
