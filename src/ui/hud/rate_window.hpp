#pragma once

#include <string_view>

#include "engine/services/rating_prompt.hpp"
#include "ui/framework/base_window.hpp"

namespace pawtel {

class Button;

// The desktop's rating dialog: open while the rating prompt shows, it hands the button pressed
// to the rating manager, which keeps the answer. Closing it any other way counts as "Later", so
// the question is never left open behind a closed dialog.
class RateWindow : public BaseWindowWrapper<RateWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "RateWindow";

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;

    void OnAnswer(RateAnswer answer);

    Button* btnYes = nullptr;
    Button* btnLater = nullptr;
    Button* btnNo = nullptr;
};

}  // namespace pawtel
