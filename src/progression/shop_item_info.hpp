#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/save_keys.hpp"

namespace pawtel {

class RefShop;

enum class ShopItemState : int32_t {
    InUse = 0,
    CanUse = 1,
    Lock = 2,
};

// What a tap on an offer's buy button did: the message tip to show (empty for none) and, for a
// time warp, the cash it gave.
struct ShopPurchase {
    bool bought = false;
    std::string tip;
    double cash = 0.0;
};

// One offer of the shop table. Both kinds are consumables: buying changes no offer's state.
class ShopItemInfo {
  public:
    static constexpr std::string_view UNLOCK_KEY = SaveKeys::UNLOCK_ITEM_ID;
    static constexpr std::string_view NEW_ITEM_KEY = SaveKeys::NEW_ITEM_ID;

    explicit ShopItemInfo(const RefShop* record);

    void Refresh();
    bool CanUnLock() const;
    // Pays the price and gives the offer; publishes UnLockItemSuccess. The caller has checked
    // CanUnLock.
    ShopPurchase UnLock();
    // The buy button: buys when it can be paid, otherwise says why (or nothing).
    ShopPurchase OnClick();

    const RefShop& refShop() const { return *refShop_; }
    ShopItemState itemState() const { return itemState_; }
    // The price, never below 0 whatever the table says.
    int Price() const;
    // False for a boost offer whose boost record does not exist: it can never give anything.
    bool IsValid() const;

  private:
    const RefShop* refShop_;
    ShopItemState itemState_ = ShopItemState::Lock;
};

}  // namespace pawtel
