/*
 * Stacks interface entries by writing their positions and heights directly; Restack sets the
 * column's height before stacking its parent, which reads that height.
 */
#include "ui/framework/ui_column.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pawtel {

float UiColumn::Stack(GameObject& parent, float spacing) {
    float offset = 0.0f;
    for (const auto& child : parent.Children()) {
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr || !child->ActiveSelf()) {
            continue;
        }
        rect->anchoredPosition.y = -offset;
        // Heights 40 and 60 with spacing 10 sit at 0 and -50 and return 120, the last spacing
        // included.
        offset += rect->sizeDelta.y + spacing;
    }
    return offset;
}

void UiColumn::SetHeight(GameObject& object, float height) {
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        rect->sizeDelta.y = height;
    }
}

void UiColumn::Restack(GameObject& column, float spacing) {
    SetHeight(column, Stack(column, spacing));
    if (column.Parent() != nullptr) {
        Stack(*column.Parent(), spacing);
    }
}

}  // namespace pawtel
