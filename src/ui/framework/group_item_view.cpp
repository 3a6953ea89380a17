/*
 * Fills the offer rows of a shop list and buys from them. SetData ties a row to an offer, and a
 * tap goes through OnClick to Buy, which leaves the purchase to the offer and shows a tip for its
 * outcome, if there is one. The two derived rows read the offer's Value differently: one as
 * seconds of income, the other as the key of a boost.
 */
#include "ui/framework/group_item_view.hpp"

#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_mgr.hpp"
#include "model/tool_mgr.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/desc_text.hpp"
#include "progression/shop_item_info.hpp"
#include "refdata/ref_boost.hpp"
#include "refdata/ref_shop.hpp"
#include "ui/framework/window_controls.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {

GroupItemView::GroupItemView(GameObject* row) : go(row) {
    txtTitle = FindControl<Text>(*go, "BG/txtCount");
    imgIcon = FindControl<Image>(*go, "BG/bg/icon (1)");
    txtMul = FindControl<Text>(*go, "BG/bg/txtMul");
    button = FindControl<Button>(*go, "BG/btnBuy");
    txtCost = FindControl<Text>(*go, "BG/btnBuy/txtCount");
    // OnClick is virtual, so a tap reaches the derived row's version. The lambda holds this, so
    // the view must stay at one address while the button can be tapped.
    OnTap(button, [this] { OnClick(); });
}

void GroupItemView::SetData(ShopItemInfo* offer) {
    info = offer;
    go->SetActive(true);
}

void GroupItemView::RefreshAffordable() {
    if (info != nullptr) {
        // Holding exactly the price is enough. The result is not kept up to date, so call this
        // again when the diamonds or the offer change.
        SetAffordable(button, CurrencyMgr::Instance().Diamond() >= info->refShop().Param);
    }
}

void GroupItemView::OnClick() {
    Buy();
}

bool GroupItemView::Buy() {
    if (info == nullptr) {
        return false;
    }
    const ShopPurchase purchase = info->OnClick();
    if (const std::string tip = TableTexts::PurchaseTip(*info, purchase); !tip.empty()) {
        MsgTipWindow::ShowTip(tip);
    }
    return purchase.bought;
}

void TimeWarpView::SetData(ShopItemInfo* offer) {
    GroupItemView::SetData(offer);
    Refresh();
}

// Reads info unchecked, so SetData must come first. The amount uses the income at this moment: 50
// a second and a Value of 3600 give 180000, before ACNum formats it.
void TimeWarpView::Refresh() {
    const RefShop& record = info->refShop();
    SetText(txtMul, TableTexts::ShopDesc(record));
    SetText(txtTitle,
            ToolMgr::ACNum(FactoryMgr::Instance().FactorysPerSecondIncome() * record.Value, false, 3));
    SetText(txtCost, std::to_string(record.Param));
    SetSprite(imgIcon, "UI/coin_34");
}

void TimeWarpView::OnClick() {
    if (Buy()) {
        Send::Post<SendType::ShowFlyCoin>(int32_t{0}, go->transform.WorldPosition(), int32_t{FLY_COIN_COUNT});
    }
}

void BoostView::SetData(ShopItemInfo* offer) {
    GroupItemView::SetData(offer);
    boostInfo = BoostMgr::Instance().GetInfo(offer->refShop().Value);
    if (boostInfo == nullptr) {
        Log::Error("BoostInfo is null!");
        return;
    }
    const RefBoost& boost = boostInfo->Record();
    SetText(txtMul, "x" + DescText::PlainNumber(boost.Multiple));
    SetText(txtTitle, TableTexts::ShopDesc(offer->refShop()));
    SetText(txtCost, std::to_string(offer->refShop().Param));
    // The label and the sprite name share the multiple, so a boost with a new multiple needs a
    // sprite named after it.
    SetSprite(imgIcon, "UI/boost_x" + DescText::PlainNumber(boost.Multiple));
}

}  // namespace pawtel
