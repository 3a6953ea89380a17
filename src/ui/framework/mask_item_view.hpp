#pragma once

#include "engine/scene/game_object.hpp"
#include "ui/framework/window_info.hpp"

namespace pawtel {

// A pooled dimming mask, lent to one window at a time.
class MaskItemView {
  public:
    explicit MaskItemView(GameObject* item) : ItemGO(item) {}

    // Puts the mask directly behind the window on the window's layer root and shows it.
    void SetData(GameObject& winTR);
    void ClearData();

    GameObject* ItemGO;
    UIMaskState State = UIMaskState::None;
};

}  // namespace pawtel
