/*
 * Checks and carries out the purchase of one shop record. A tap enters at OnClick, which runs
 * UnLock only after CanUnLock agrees. UnLock takes the price from the wallet, gives a boost or an
 * amount of cash, posts UnLockItemSuccess and returns the result with its tip. The record is
 * borrowed, so it must outlive the object.
 */
#include "progression/shop_item_info.hpp"

#include <algorithm>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_mgr.hpp"
#include "model/money_math.hpp"
#include "model/tool_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/shop_mgr.hpp"
#include "refdata/ref_shop.hpp"

namespace pawtel {

// The record must not be null. Bad table values are logged here, once per offer, because Price and
// UnLock later clamp them to 0 without a word.
ShopItemInfo::ShopItemInfo(const RefShop* record) : refShop_(record) {
    if (record->Param < 0) {
        Log::ErrorF("shop item {} has a price below 0, sold for 0", record->ItemId);
    }
    if (record->ItemType == ItemType::TimeWarp && record->Value < 0) {
        Log::ErrorF("shop item {} gives less than 0 seconds of income, gives 0", record->ItemId);
    }
    Refresh();
}

void ShopItemInfo::Refresh() {
    itemState_ = LocalSave::GetBool(SaveKeys::UnLockItemIdKey(refShop_->ItemId), false)
                     ? ShopItemState::CanUse
                     : ShopItemState::Lock;
    // Comes last so that it wins over the unlock flag: the item in use is InUse even when its flag
    // is not set.
    if (ShopMgr::Instance().UseItemId() == refShop_->ItemId) {
        itemState_ = ShopItemState::InUse;
    }
}

int ShopItemInfo::Price() const {
    return std::max(refShop_->Param, 0);
}

bool ShopItemInfo::IsValid() const {
    return refShop_->ItemType != ItemType::Boost || BoostMgr::Instance().GetInfo(refShop_->Value) != nullptr;
}

bool ShopItemInfo::CanUnLock() const {
    if (!IsValid()) {
        Log::Error("BoostInfo is null!");
        return false;
    }
    switch (refShop_->UnLockType) {
        case UnLockType::None:
            return true;
        case UnLockType::Gold:
            // Holding exactly the price is enough. The comparison uses Price, the same clamped
            // figure UnLock takes, so check and payment agree.
            return CurrencyMgr::Instance().Gold() >= Price();
        case UnLockType::Diamond:
            return CurrencyMgr::Instance().Diamond() >= Price();
        case UnLockType::Task:
            Log::ErrorF("taskinfo is null:{}", refShop_->Param);
            return false;
        default:
            Log::ErrorF("not define type:{}", EnumName(refShop_->UnLockType));
            return false;
    }
}

ShopPurchase ShopItemInfo::UnLock() {
    ShopPurchase purchase;
    // Only the boost record is checked again, not the funds. Leaving here, before the wallet is
    // touched, means an offer that can give nothing costs nothing.
    if (!IsValid()) {
        Log::Error("BoostInfo is null!");
        return purchase;
    }
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    // A cash offer is paid like any other: checking the cash without taking it would make it
    // free and endlessly repeatable.
    if (refShop_->UnLockType == UnLockType::Diamond) {
        wallet.MinusDiamond(Price());
    } else if (refShop_->UnLockType == UnLockType::Gold) {
        wallet.MinusCoin(Price());
    }
    if (refShop_->ItemType == ItemType::Boost) {
        BoostMgr::Instance().AddBoost(refShop_->Value, true, true);
        purchase.tip = "Get " + refShop_->Desc + " Boost!";
    } else {
        const double seconds = std::max(refShop_->Value, 0);
        // Uses the income at the moment of purchase: 50 per second and a Value of 3600 give
        // 180000. It is made whole first, so the wallet, the tip and the returned cash start from
        // one figure.
        purchase.cash = MoneyMath::Whole(FactoryMgr::Instance().FactorysPerSecondIncome() * seconds);
        wallet.AddCoin(purchase.cash);
        purchase.tip = "Get " + ToolMgr::ACNum(purchase.cash, false, 3) + " Cash!";
    }
    purchase.bought = true;
    Send::Post<SendType::UnLockItemSuccess>(itemState_);
    return purchase;
}

ShopPurchase ShopItemInfo::OnClick() {
    if (CanUnLock()) {
        return UnLock();
    }
    ShopPurchase refused;
    // A boost without its record gets no tip, since more diamonds would not help; a cash offer
    // that cannot be paid is refused with an empty tip too.
    if (refShop_->UnLockType == UnLockType::Diamond && IsValid()) {
        refused.tip = "Not much diamonds";
    }
    return refused;
}

}  // namespace pawtel
