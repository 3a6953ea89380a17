#pragma once

#include <string_view>

namespace pawtel {

class Button;

// A price is told by shape as well as colour: a button the wallet pays carries a round check mark
// at its top right corner, one it cannot pay is drawn grey with diagonal stripes (its dimmed
// look). The mark is made on the button the first time its price is shown.
class PriceMark {
  public:
    static constexpr std::string_view MARK_NAME = "payMark";
    static constexpr std::string_view MARK_SPRITE = "ui/mark_check";
    static constexpr std::string_view SHORT_SPRITE = "ui/btn_short";
    // Reference units, the mark's side.
    static constexpr float MARK_SIZE = 56.0f;

    static void Show(Button* button, bool payable);
};

}  // namespace pawtel
