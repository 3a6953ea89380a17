#pragma once

#include <string>
#include <string_view>

#include "ui/framework/base_window.hpp"
#include "ui/framework/item_list.hpp"
#include "ui/progression/achievement_view.hpp"

namespace pawtel {

class Button;
class ScrollList;
class Text;

// The achievements of the current world and of the next ones up to world 102, in a scrolling
// list; a claim shows the reward panel, whose OK button asks for an interstitial.
class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "AchievementWindow";
    static constexpr float ROW_STEP = 230.0f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void RefreshList();
    void ShowReward(const std::string& text);
    void OnRewardOKClick();

    Button* btnClose = nullptr;
    ScrollList* scroll = nullptr;
    ItemList<AchievementView> viewList;
    GameObject* rewardPanel = nullptr;
    Text* txtRewardPanel = nullptr;
    Button* btnRewardOK = nullptr;

  private:
    void OnAchievementChange();
    void OnLangChange() override;

    bool scrollToTop_ = false;
};

}  // namespace pawtel
