#include "ui/framework/mask_item_view.hpp"

#include "engine/ui/ui_hierarchy.hpp"

namespace pawtel {

void MaskItemView::SetData(GameObject& winTR) {
    ItemGO->layer = winTR.layer;
    ItemGO->SetName("Mask");
    ItemGO->SetParent(winTR.Parent());
    // Taking the window's index pushes the window one up: the mask sits right behind it and in
    // front of everything the window was in front of.
    SetAsLastSibling(*ItemGO);
    SetSiblingIndex(*ItemGO, winTR.SiblingIndex());
    State = UIMaskState::Use;
    ItemGO->SetActive(true);
}

void MaskItemView::ClearData() {
    State = UIMaskState::None;
    ItemGO->SetActive(false);
}

}  // namespace pawtel
