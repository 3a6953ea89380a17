#include "ui/framework/fit_height.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pawtel {

void FitHeight::Update() {
    if (screenVersion_ != UiScreen::Version()) {
        Apply();
    }
}

float FitHeight::ContentHeight() const {
    float halfHeight = 0.0f;
    for (const auto& child : gameObject()->Children()) {
        const RectTransform* rect = child->GetComponent<RectTransform>();
        // Only controls pinned to the vertical centre travel with the scale; stretched ones
        // follow the root's rectangle and edge-pinned ones are laid out for any height.
        if (rect == nullptr || rect->anchorMin.y != 0.5f || rect->anchorMax.y != 0.5f) {
            continue;
        }
        const float top = rect->anchoredPosition.y + rect->sizeDelta.y * (1.0f - rect->pivot.y);
        const float bottom = rect->anchoredPosition.y - rect->sizeDelta.y * rect->pivot.y;
        halfHeight = std::max({halfHeight, std::abs(top), std::abs(bottom)});
    }
    return halfHeight * 2.0f;
}

void FitHeight::KeepBetweenBars() {
    top_ = CURRENCY_BAR;
    bottom_ = BOTTOM_BAR;
}

// The root is moved by half the difference of the bands, which centres the cards between them; it
// grows by twice that move, so that it still reaches both screen edges.
void FitHeight::Apply() {
    screenVersion_ = UiScreen::Version();
    RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    const Canvas* canvas = UiLayout::CanvasOf(*gameObject());
    if (rect == nullptr || canvas == nullptr) {
        return;
    }
    if (!baseSize_) {
        baseSize_ = rect->sizeDelta;
        basePosition_ = rect->anchoredPosition;
    }
    const float content = ContentHeight();
    const float room = canvas->Size().y - top_ - bottom_;
    const float scale = content > room && room > 0.0f ? room / content : 1.0f;
    const float shift = 0.5f * (bottom_ - top_);
    gameObject()->transform.SetLocalScale(glm::vec3(scale));
    rect->anchoredPosition = *basePosition_ + glm::vec2(0.0f, shift);
    rect->sizeDelta =
        *baseSize_ + canvas->Size() * (1.0f / scale - 1.0f) + glm::vec2(0.0f, 2.0f * std::abs(shift) / scale);
}

}  // namespace pawtel
