#include "engine/ui/rect_transform.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/ui/canvas.hpp"

namespace pawtel {

void RectTransform::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.Read("anchorMin", anchorMin);
    read.Read("anchorMax", anchorMax);
    read.Read("pivot", pivot);
    read.Read("anchoredPosition", anchoredPosition);
    read.Read("sizeDelta", sizeDelta);
}

UiSpace UiLayout::ChildSpace(const UiSpace& parent, const GameObject& child) {
    static const RectTransform FILL_PARENT = [] {
        RectTransform fill;
        fill.anchorMin = glm::vec2(0.0f);
        fill.anchorMax = glm::vec2(1.0f);
        fill.sizeDelta = glm::vec2(0.0f);
        return fill;
    }();
    const RectTransform* rect = child.GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &FILL_PARENT;
    }
    const glm::vec2 anchorLow = parent.local.min + rect->anchorMin * parent.local.size;
    const glm::vec2 anchorHigh = parent.local.min + rect->anchorMax * parent.local.size;
    const glm::vec2 size = anchorHigh - anchorLow + rect->sizeDelta;
    const glm::vec2 offset(child.transform.LocalPosition());
    const glm::vec2 pivotPoint =
        anchorLow + (anchorHigh - anchorLow) * rect->pivot + rect->anchoredPosition + offset;

    UiSpace space;
    space.origin = parent.ToCanvas(pivotPoint);
    space.scale = parent.scale * glm::vec2(child.transform.LocalScale());
    space.local = {-size * rect->pivot, size};
    return space;
}

UiSpace UiLayout::CanvasSpace(const Canvas& canvas) {
    const glm::vec2 size = canvas.Size();
    return {size * 0.5f, glm::vec2(1.0f), {-size * 0.5f, size}};
}

Canvas* UiLayout::CanvasOf(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        if (Canvas* canvas = node->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

std::optional<UiSpace> UiLayout::SpaceOf(const GameObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return CanvasSpace(*canvas);
    }
    if (object.Parent() == nullptr) {
        return std::nullopt;
    }
    const std::optional<UiSpace> parent = SpaceOf(*object.Parent());
    if (!parent) {
        return std::nullopt;
    }
    return ChildSpace(*parent, object);
}

}  // namespace pawtel
