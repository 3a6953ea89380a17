#pragma once

#include <string_view>

#include "core/msg_args.hpp"
#include "refdata/ref_enums.hpp"
#include "ui/framework/base_window.hpp"
#include "ui/framework/item_list.hpp"
#include "ui/progression/upgrade_item_view.hpp"
#include "ui/rooms/buy_amount.hpp"

namespace pawtel {

class Button;
class ScrollList;
class Text;

// The research window: a tab per kind of payment (cash for common upgrades, diamonds for epic
// ones), each a scrolling list of the upgrades GetTypeList gives. The common list follows the
// cash, the epic list the diamonds, both every level change.
class UpgradeWindow : public BaseWindowWrapper<UpgradeWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "UpgradeWindow";
    static constexpr float ROW_STEP = 250.0f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void ShowTab(UpgradeType type);
    void RefreshList(UpgradeType type);
    UpgradeType CurrentTab() const { return currentTab_; }
    ItemList<UpgradeItemView>& List(UpgradeType type) {
        return type == UpgradeType::Epic ? epicList : commonList;
    }

    Button* btnClose = nullptr;
    Button* btnCommon = nullptr;
    Button* btnEpic = nullptr;
    Button* btnAmount = nullptr;
    Text* txtAmount = nullptr;
    ScrollList* commonScroll = nullptr;
    ScrollList* epicScroll = nullptr;
    ItemList<UpgradeItemView> commonList;
    ItemList<UpgradeItemView> epicList;

  private:
    void OnGoldChange() { RefreshList(UpgradeType::Common); }
    void OnDiamondChange() { RefreshList(UpgradeType::Epic); }
    void OnResearchRefresh();
    void OnLangChange() override;
    ScrollList* Scroll(UpgradeType type) const {
        return type == UpgradeType::Epic ? epicScroll : commonScroll;
    }

    void OnAmountClick();

    UpgradeType currentTab_ = UpgradeType::Common;
    // How many levels each row's button buys, shown on the toggle beside the tabs.
    BuyAmount buyAmount_;
    // Scroll the shown list to its top on the next frame, once its rows have their size.
    bool scrollToTop_ = false;
};

}  // namespace pawtel
