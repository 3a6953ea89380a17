/*
 * Shows the tip held by Opening() with its reward and, on a sale, collects it through TipMgr.
 * Refresh and OnSellClick both do nothing without a tip. After a sale the window closes first and
 * the interstitial is asked for last.
 */
#include "ui/progression/gold_item_window.hpp"

#include "ads/ad_manager.hpp"
#include "core/send.hpp"
#include "model/tool_mgr.hpp"
#include "refdata/ref_map.hpp"

namespace pawtel {

void GoldItemWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnSell = FindControl<Button>(window, "Root/btnOK");
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    txtTitle = FindControl<Text>(window, "Root/title/txtTitle");
    txtDesc = FindControl<Text>(window, "Root/txtTip");
    txtCount = FindControl<Text>(window, "Root/txtCount");
    imgIcon = FindControl<Image>(window, "Root/iconGold");
}

void GoldItemWindow::InitMsg() {
    OnTap(btnSell, [this] { OnSellClick(); });
    OnTap(btnClose, [this] { OnCloseClick(); });
}

void GoldItemWindow::ClearMsg() {
    TipInfoWindow::ClearMsg();
    ClearTap(btnSell);
}

void GoldItemWindow::Refresh() {
    const TipOpening& opening = Opening();
    if (opening.tip == nullptr) {
        return;
    }
    // Title, description and icon are written only when the factory is found in the map table; the
    // reward amount below is written either way.
    if (RefMap::cacheMap.Find(opening.factoryID) != nullptr) {
        SetText(txtTitle, Tr("chest.title"));
        SetText(txtDesc, Tr("chest.desc"));
        SetSprite(imgIcon, "UI/" + std::string(opening.tip->GetIconStr(false, opening.factoryID)));
    }
    SetText(txtCount, ToolMgr::ACNum(opening.reward, false, 3));
}

void GoldItemWindow::OnSellClick() {
    if (Opening().tip == nullptr) {
        return;
    }
    const glm::vec3 from = btnSell->gameObject()->transform.WorldPosition();
    // Coins fly only if the collection returned more than 0. The window closes and the
    // advertisement is asked for in both cases.
    if (TipMgr::Instance().CollectTip(Kind, 1.0f) > 0.0) {
        Send::Post<SendType::ShowFlyCoin>(int32_t{0}, from, int32_t{FLY_COIN_COUNT});
    }
    CloseWindow();
    AdManager::Instance().ShowInterstitialAD();
}

}  // namespace pawtel
