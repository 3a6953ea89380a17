#pragma once

#include <string_view>

#include "ui/framework/base_window.hpp"

namespace pawtel {

class Button;
class FloorInfo;
class Image;
class Text;

// The prestige of a room at the top level: the stage it is at and the next one, the profit it
// gains, and the reset itself after a rewarded advertisement.
class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "ResetFloorWindow";
    static constexpr std::string_view AD_PLACEMENT = "Prestige";

    void InitCtrl() override;
    std::string_view MissingData() const override { return floorInfo == nullptr ? "its room" : ""; }
    void InitMsg() override;
    void ClearMsg() override;
    // The room window left the camera on the room for this window; once it closes, however it
    // closes, the camera is the player's again, else the view would stay on the room with its
    // zoom dead.
    void OnPreClose() override;

    // The room to reset.
    void Prepare(FloorInfo& floor);
    void Refresh();
    void OnResetClick();
    void OnCloseClick() { CloseWindow(); }
    void SuccessAD();

    // "0%" format: the value x 100, rounded, then "%".
    static std::string Percent(double value);

    Text* txtCurStage = nullptr;
    Text* txtNextStage = nullptr;
    Text* txtProfit = nullptr;
    Image* imgIcon = nullptr;
    Button* btnClose = nullptr;
    Button* btnReset = nullptr;
    FloorInfo* floorInfo = nullptr;

  private:
    void OnLangChange() override { Refresh(); }
};

}  // namespace pawtel
