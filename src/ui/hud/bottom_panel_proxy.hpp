#pragma once

#include "core/msg_scope.hpp"

namespace pawtel {

class Button;
class GameObject;
class Text;

// The bottom of the HUD: collect with the factory's uncollected cash, missions and achievements
// with their claim badges, upgrades with a badge of the research rows the money pays, shop, the previous and
// next factory and the portal.
class BottomPanelProxy {
  public:
    // Coins the collect button's effect bursts.
    static constexpr int COLLECT_BURST = 24;

    explicit BottomPanelProxy(GameObject* panel);

    void OnOpen();
    void OnClose();
    // Once per frame: the cash text follows the coin at most once a frame, however many dogs
    // paid in it.
    void Update();
    void Refresh();
    void RefreshMissionTip();
    void RefreshAchievement();
    void RefreshUpgradeTip();
    void RefreshFactoryCoin();
    void RefreshWorldBtn();
    void ShowBtn(bool isShow);

    void OnCollectClick();
    void OnNextClick();
    void OnPreClick();
    void OnPortalClick();

    GameObject* go = nullptr;
    Button* btnShop = nullptr;
    Button* btnMisson = nullptr;
    Button* btnCollect = nullptr;
    Button* btnNext = nullptr;
    Button* btnPre = nullptr;
    Button* btnPortal = nullptr;
    Button* btnUpgrade = nullptr;
    Button* btnAchievement = nullptr;
    Text* txtGold = nullptr;
    Text* txtMissionTip = nullptr;
    Text* txtAchievementTip = nullptr;
    Text* txtUpgradeTip = nullptr;
    GameObject* missionTip = nullptr;
    GameObject* achievementTip = nullptr;
    GameObject* upgradeTip = nullptr;
    GameObject* collectFx = nullptr;

  private:
    void OnRefreshAchievement() { RefreshAchievement(); }
    void OnMissionTip() { RefreshMissionTip(); }
    void OnUpgradeTip() { RefreshUpgradeTip(); }
    void OnFloorUnlock() { RefreshWorldBtn(); }
    void OnFactorChange();
    void OnUnlockAllView();
    // Dogs pay many times a frame: their earnings only mark the text, which Update rebuilds. A
    // drop (a collect, the player's own action) shows at once.
    void OnFactoryCoinChange();

    MsgScope msgScope_;
    bool coinChanged_ = false;
    double shownCoin_ = 0.0;
};

}  // namespace pawtel
