#include "ui/framework/price_mark.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pawtel {
namespace {

GameObject* MakeMark(GameObject& button) {
    GameObject* mark = button.CreateChild(std::string(PriceMark::MARK_NAME));
    auto* rect = mark->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {1.0f, 1.0f};
    // Half over the corner, so it reads as a badge on the button rather than a part of its label.
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {-PriceMark::MARK_SIZE * 0.3f, -PriceMark::MARK_SIZE * 0.3f};
    rect->sizeDelta = {PriceMark::MARK_SIZE, PriceMark::MARK_SIZE};
    auto* image = mark->AddComponent<Image>();
    image->sprite = std::string(PriceMark::MARK_SPRITE);
    image->raycastTarget = false;
    return mark;
}

}  // namespace

void PriceMark::Show(Button* button, bool payable) {
    if (button == nullptr) {
        return;
    }
    GameObject& object = *button->gameObject();
    GameObject* mark = object.Find(MARK_NAME);
    if (mark == nullptr) {
        mark = MakeMark(object);
    }
    if (mark->ActiveSelf() != payable) {
        mark->SetActive(payable);
    }
}

}  // namespace pawtel
