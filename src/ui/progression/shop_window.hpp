#pragma once

#include <string_view>

#include "ui/framework/base_window.hpp"
#include "ui/progression/shop_group_view.hpp"

namespace pawtel {

class Button;

// The diamond shop: time warps (cash worth hours of income) above boosts (timed multipliers).
// Both are consumables; the rows refresh on opening and after every purchase.
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "ShopWindow";
    static constexpr float GROUP_GAP = 30.0f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshList();
    void Update() override;
    void OnLangChange() override { RefreshList(); }

    Button* btnClose = nullptr;
    GameObject* groupParent = nullptr;
    GameObject* timeWarpGO = nullptr;
    GameObject* boostGO = nullptr;
    TimeWarpGroup timeWarpGroup;
    BoostGroup boostGroup;
};

}  // namespace pawtel
