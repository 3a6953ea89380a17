#pragma once

#include <string_view>

#include "ui/notices/tip_info_window.hpp"

namespace pawtel {

// The random cash gift: its reward, or ten times as much for a rewarded advertisement. However
// the two buttons and a late advertisement report come together, the gift pays once.
class TipGiftWindow : public TipInfoWindow<TipGiftWindow, TipWindowKind::TipGift> {
  public:
    static constexpr std::string_view TYPE_NAME = "TipGiftWindow";
    static constexpr std::string_view AD_PLACEMENT = "TipGift";
    static constexpr float OK_DELAY_SECONDS = 2.0f;
    static constexpr int FLY_COIN_COUNT = 10;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void Refresh() override;
    void OnOKClick() override;
    void OnADClick();

    Text* txtDesc = nullptr;
    Text* txtRewardCount = nullptr;
    Button* btnAD = nullptr;
    Text* txtAdMul = nullptr;
    Text* txtADReward = nullptr;
    // Until the OK button appears, OK_DELAY_SECONDS after the first opening.
    float okDelay = -1.0f;

  private:
    void FlyCoins();
};

}  // namespace pawtel
