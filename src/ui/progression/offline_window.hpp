#pragma once

#include <cstdint>
#include <string_view>

#include "ui/framework/base_window.hpp"
#include "ui/progression/offer_ticket.hpp"

namespace pawtel {

class Button;
class Text;

// Shown on coming back after a minute or more away. It tells what the factories already put into
// their uncollected coin at the away rate and how much of the time away counted, then offers a
// bonus: the full income of every factory for the counted time, twice over for an advertisement
// or three times over for diamonds. Closing it gives nothing more. The offline manager asks for the window by
// name right after it published OfflineTimeGain with the counted seconds, which the window keeps from its
// creation on; an offer worth nothing keeps the window closed.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "OfflineWindow";
    static constexpr std::string_view AD_PLACEMENT = "Offline";
    static constexpr int FLY_COIN_COUNT = 20;
    static constexpr int AD_MUL = 2;
    static constexpr int DIAMOND_MUL = 3;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    bool CanOpen() override;

    // Fixes the offer for seconds away and opens the window; nothing when the offer is 0.
    void OpenWindow(int64_t seconds);
    void OnADClick();
    void OnDiamondClick();
    void Update() override;
    // Pays reward x mul for the offer of that ticket; once per opening.
    bool Collect(uint32_t ticket, int mul);
    void RefreshTexts();

    Button* btnClose = nullptr;
    Text* txtDesc = nullptr;
    Text* txtTime = nullptr;
    Text* txtBonus = nullptr;
    Text* txtCount = nullptr;
    Text* txtAD = nullptr;
    Text* txtDiamond = nullptr;
    Button* btnAD = nullptr;
    Button* btnDiamond = nullptr;
    Text* txtCost = nullptr;
    int32_t diamondCost = 50;
    double reward = 0.0;
    int64_t pendingSeconds = 0;
    int64_t countedSeconds = 0;
    int64_t awaySeconds = 0;
    double credited = 0.0;
    OfferTicket offer;

  private:
    void OnOfflineTimeGain(int64_t seconds) { pendingSeconds = seconds; }
    void OnLangChange() override { RefreshTexts(); }
    // Fixes reward and the texts for pendingSeconds; false when the offer is worth nothing.
    bool PrepareOffer();

    // Registered when the window is made, so it hears the time away while closed.
    MsgScope lifeScope_;
};

}  // namespace pawtel
