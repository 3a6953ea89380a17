#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

#include "engine/scene/component.hpp"

namespace pawtel {

// Shrinks a window root that fills its canvas until the cards centred on it fit the canvas
// height, keeping MARGIN free above and below; a canvas tall enough leaves it at scale 1. The
// root's rectangle grows by the same factor, so whatever stretches over it (the dimming cover,
// the tap-outside area) still covers the whole screen. Applied at start and after every resize.
class FitHeight : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "FitHeight";
    static constexpr float MARGIN = 30.0f;

    void Start() override { Apply(); }
    void Update() override;
    void Apply();
    // The height the centred children span around the root's centre, in the root's units.
    float ContentHeight() const;

  private:
    std::optional<glm::vec2> baseSize_;
    long screenVersion_ = -1;
};

}  // namespace pawtel
