#pragma once

#include <string_view>

#include "ui/notices/tip_info_window.hpp"

namespace pawtel {

// The treasure chest: sold for its reward at once, then an interstitial is asked for; its close
// button, like every tip's, leaves it unsold.
class GoldItemWindow : public TipInfoWindow<GoldItemWindow, TipWindowKind::GoldItem> {
  public:
    static constexpr std::string_view TYPE_NAME = "GoldItemWindow";
    static constexpr int FLY_COIN_COUNT = 10;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh() override;
    void OnSellClick();

    Button* btnSell = nullptr;
    Text* txtDesc = nullptr;
    Text* txtCount = nullptr;
};

}  // namespace pawtel
