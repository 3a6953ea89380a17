#pragma once

#include "engine/scene/game_object.hpp"

namespace pawtel {

class BoostInfo;
class Button;
class Image;
class ShopItemInfo;
class Text;

// One offer row of the shop: what it gives, its multiplier or length, and the buy button with
// the diamond price. A tap buys it when it can be paid and shows the shop's message tip.
class GroupItemView {
  public:
    explicit GroupItemView(GameObject* row);
    virtual ~GroupItemView() = default;

    virtual void SetData(ShopItemInfo* offer);
    virtual void OnClick();
    // Greys the buy button while the diamonds do not pay the offer.
    void RefreshAffordable();
    void Clear() { go->SetActive(false); }

    GameObject* go;
    ShopItemInfo* info = nullptr;
    Text* txtTitle = nullptr;
    Image* imgIcon = nullptr;
    Text* txtMul = nullptr;
    Button* button = nullptr;
    Text* txtCost = nullptr;

  protected:
    // True when the offer was bought.
    bool Buy();
};

// A lump of cash worth Value seconds of the current income.
class TimeWarpView : public GroupItemView {
  public:
    static constexpr int FLY_COIN_COUNT = 20;

    using GroupItemView::GroupItemView;
    void SetData(ShopItemInfo* offer) override;
    // Twenty cash icons fly from the row after a purchase.
    void OnClick() override;
    void Refresh();
};

// A boost started at once.
class BoostView : public GroupItemView {
  public:
    using GroupItemView::GroupItemView;
    void SetData(ShopItemInfo* offer) override;

    BoostInfo* boostInfo = nullptr;
};

}  // namespace pawtel
