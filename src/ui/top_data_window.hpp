#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

#include "core/msg_args.hpp"
#include "ui/base_window.hpp"

namespace pawtel {

class Button;
class Image;
class Text;

// The strip at the top with the cash and the diamonds. It follows every wallet change, flies
// reward coins into its counters, opens the shop from its add buttons and shows a close button
// for a full-screen window that has none.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "TopDataWindow";
    static constexpr std::string_view SHOP_WINDOW = "ShopWindow";
    static constexpr float FLY_RADIUS = 0.75f;
    static constexpr float FLY_SIZE = 1.0f;

    void InitCtrl() override;
    void OnPreOpen() override { RefreshCurrency(); }
    void RefreshCurrency();

    void OnCurrencyChange(const MsgArgs& args);
    void OnShowTopClose(std::string_view windowName);
    // [0] currency (0 cash, 1 diamond), [1] 3D start position, [2] number of coins.
    void OnShowFlyCoin(const MsgArgs& args);
    void OnCloseButton();
    // The close button goes with the window it was shown for, however that window closes.
    void HideTopClose(std::string_view windowName);
    void ShowFlyCoin(int currency, glm::vec3 start, int count);

    Text* txtCurrency = nullptr;
    Text* txtDiamond = nullptr;
    Image* imgCoin = nullptr;
    Image* imgDiamond = nullptr;
    Button* btnAddMoney = nullptr;
    Button* btnAddDiamond = nullptr;
    Button* btnClose = nullptr;
    std::string closeWindowName;

  private:
    // Registered once, when the window is made: the bar follows the wallet even while hidden.
    MsgScope lifeScope_;
};

}  // namespace pawtel
