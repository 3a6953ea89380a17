/*
 * Fills a list of rows from the achievement manager's data and rewrites it on opening, on
 * achievement messages, on a language change and after a claim. A claim travels from the row
 * through the callback given in RefreshList to ShowReward, which puts the reward text on a panel.
 * The panel stays until its OK button hides it and asks for an interstitial. The jump to the top
 * of the list is split in two: OnPreOpen sets scrollToTop_ and Update acts on it.
 */
#include "ui/progression/achievement_window.hpp"

#include "ads/ad_manager.hpp"
#include "engine/ui/scroll_list.hpp"
#include "progression/achievement_data.hpp"
#include "progression/achievement_mgr.hpp"
#include "ui/framework/window_controls.hpp"

namespace pawtel {

void AchievementWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    scroll = FindControl<ScrollList>(window, "Root/BG/list");
    viewList =
        ItemList<AchievementView>(FindObject(window, "Root/BG/list/Content"), "AchievementItem", ROW_STEP);
    rewardPanel = FindObject(window, "Root/rewardPanel");
    txtRewardPanel = FindControl<Text>(window, "Root/rewardPanel/BG/txtReward");
    btnRewardOK = FindControl<Button>(window, "Root/rewardPanel/BG/btnOK");
    SetShown(rewardPanel, false);
}

void AchievementWindow::OnPreOpen() {
    // The panel may still be up from a claim made before the window was last closed.
    SetShown(rewardPanel, false);
    RefreshList();
    scrollToTop_ = true;
}

void AchievementWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
    OnTap(btnRewardOK, [this] { OnRewardOKClick(); });
    msgScope.Register<&AchievementWindow::OnAchievementChange>(SendType::AchievementCanComplete, this);
    msgScope.Register<&AchievementWindow::OnAchievementChange>(SendType::AchievementProfitChange, this);
}

void AchievementWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnClose);
    ClearTap(btnRewardOK);
}

void AchievementWindow::OnAchievementChange() {
    RefreshList();
}

void AchievementWindow::OnLangChange() {
    for (size_t i = 0; i < viewList.Size(); ++i) {
        // A row skips its fixed texts while its shownIndex still matches, so they would stay in
        // the old language without this reset.
        viewList[i].Relabel();
    }
    RefreshList();
}

void AchievementWindow::RefreshList() {
    size_t shown = 0;
    for (AchievementData* data : AchievementMgr::Instance().GetDataList()) {
        AchievementView* view = viewList.At(shown);
        // Running out of rows ends the fill, so shown counts just the rows that got data: three
        // achievements fill rows 0 to 2 and pass 3 to ShowCount.
        if (view == nullptr) {
            break;
        }
        view->SetData(data, [this](const std::string& text) { ShowReward(text); });
        ++shown;
    }
    viewList.ShowCount(shown);
}

void AchievementWindow::ShowReward(const std::string& text) {
    RefreshList();
    SetText(txtRewardPanel, text);
    SetShown(rewardPanel, true);
}

void AchievementWindow::OnRewardOKClick() {
    SetShown(rewardPanel, false);
    AdManager::Instance().ShowInterstitialAD();
}

void AchievementWindow::Update() {
    BaseWindow::Update();
    // Waits for hasOpen, then clears the flag, so the player's own scrolling is not undone in
    // later frames.
    if (scrollToTop_ && hasOpen) {
        scrollToTop_ = false;
        if (scroll != nullptr && scroll->Content() != nullptr) {
            scroll->Content()->anchoredPosition.y = 0.0f;
        }
    }
}

}  // namespace pawtel
