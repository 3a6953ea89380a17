#pragma once

#include <string_view>

#include "ui/framework/base_window.hpp"
#include "ui/hud/fly_reward_type.hpp"
#include "ui/progression/offer_ticket.hpp"

namespace pawtel {

class Button;
class GameObject;
class Image;
class Text;

// What the flying bonus offers: cash worth five minutes of income, a speed boost or automatic
// collection, each for watching a rewarded advertisement. Closing it forfeits the offer.
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "FlyRewardWindow";
    static constexpr std::string_view AD_PLACEMENT = "fly";
    static constexpr int FLY_COIN_COUNT = 15;
    static constexpr float BG_SCALE_TIME = 0.3f;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;
    void OnOpen() override;

    // The bonus offered: its kind and, for coins, how many.
    void Prepare(FlyRewardType type, double offered);
    void OnADClick();
    // The advertisement's reward for the offer of that ticket; pays once.
    void Grant(uint32_t ticket);
    void RefreshTexts();

    double reward = 0.0;
    GameObject* bg = nullptr;
    Button* btnClose = nullptr;
    Text* txtTitle = nullptr;
    Image* imgIcon = nullptr;
    Text* txtDesc = nullptr;
    Text* txtReward = nullptr;
    Button* btnCollect = nullptr;
    Button* btnBoost = nullptr;
    Button* btnAutoCollect = nullptr;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    OfferTicket offer;

  private:
    void OnLangChange() override { RefreshTexts(); }
};

}  // namespace pawtel
