#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace pawtel {

class RectTransform;

// Slides a completion text in from the left each time it is shown: from anchored x = START_X to
// 70 past its place in 0.3 s, then back to its place in 0.1 s, on unscaled time.
class CompleteTextAnim : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "CompleteTextAnim";
    static constexpr float START_X = -600.0f;
    static constexpr float OVERSHOOT = 70.0f;
    static constexpr float IN_SECONDS = 0.3f;
    static constexpr float SETTLE_SECONDS = 0.1f;

    void OnEnable() override;
    void Update() override;

  private:
    // The anchored x at `seconds` into the slide.
    float XAt(float seconds) const;

    RectTransform* rt_ = nullptr;
    float startX_ = 0.0f;
    float elapsed_ = 0.0f;
};

}  // namespace pawtel
