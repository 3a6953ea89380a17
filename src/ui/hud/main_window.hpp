#pragma once

#include <memory>
#include <string_view>

#include "ui/framework/base_window.hpp"
#include "ui/hud/bottom_panel_proxy.hpp"
#include "ui/hud/fly_reward_proxy.hpp"
#include "ui/hud/starter_guide_panel.hpp"
#include "ui/hud/top_panel_proxy.hpp"
#include "ui/rooms/floor_unlock_panel.hpp"

namespace pawtel {

class Button;

// The HUD over the factory while the player plays: the top part, the bottom panel, the flying
// bonus, the next floor's unlock panel, a new game's pointers and next goal, and the settings and statistics
// buttons. It owns no game state: it reads the models, opens windows and publishes requests.
class MainWindow : public BaseWindowWrapper<MainWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "MainWindow";

    void InitCtrl() override;
    void OnPreOpen() override { ShowBtn(); }
    void InitMsg() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLangChange() override;
    void Update() override;

    // Reveals the top part and the shop button once the factories earn; never hides them again.
    void ShowBtn();

    bool isShowBtn = false;
    std::unique_ptr<TopPanelProxy> topPanelProxy;
    std::unique_ptr<FlyRewardProxy> flyRewardProxy;
    std::unique_ptr<BottomPanelProxy> bottomPanelProxy;
    std::unique_ptr<FloorUnlockPanel> floorUnlockPanel;
    std::unique_ptr<StarterGuidePanel> starterGuidePanel;
    Button* btnSetting = nullptr;
    Button* btnStats = nullptr;

  private:
    void OnFloorUnlock() { ShowBtn(); }
};

}  // namespace pawtel
