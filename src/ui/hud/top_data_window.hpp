#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "core/msg_args.hpp"
#include "ui/framework/base_window.hpp"

namespace pawtel {

class Button;
class Image;
class Text;

// The strip at the top with the cash, the income per second under it, and the diamonds. It
// follows every wallet change, flies reward coins into its counters, and opens the shop from the
// cash's add button and the missions, where diamonds are earned, from the diamonds' one. Every
// window has a close of its own, so the strip offers none on their behalf.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "TopDataWindow";
    static constexpr float FLY_RADIUS = 0.75f;
    static constexpr float FLY_SIZE = 1.0f;
    // Coins a reward sends flying while the player asks for less motion: enough to show where
    // the money went.
    static constexpr int REDUCED_MOTION_COINS = 2;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnLangChange() override { WriteIncome(); }
    void Update() override;
    void RefreshCurrency();
    // Rewrites the income line when the income has changed since it was last written, so a steady
    // frame formats nothing.
    void RefreshIncome();

    // Currency 0 is cash, 1 diamonds; the coins fly from a point of the world.
    void ShowFlyCoin(int32_t currency, glm::vec3 start, int32_t count);
    // What the hotels of this world earn a second, boosts included: the rate the cash grows at.
    static double IncomePerSecond();

    Text* txtCurrency = nullptr;
    Text* txtDiamond = nullptr;
    Image* imgCoin = nullptr;
    Image* imgDiamond = nullptr;
    Button* btnAddMoney = nullptr;
    Button* btnAddDiamond = nullptr;
    Text* txtIncome = nullptr;

  private:
    void WriteIncome();

    double shownIncome_ = -1.0;
    // Registered once, when the window is made: the bar follows the wallet even while hidden.
    MsgScope lifeScope_;
};

}  // namespace pawtel
