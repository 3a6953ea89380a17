#pragma once

#include <string_view>

#include "ui/framework/base_window.hpp"
#include "ui/rooms/buy_amount.hpp"

namespace pawtel {

class Button;
class FloorInfo;
class GameObject;
class Image;
class Text;

// A room's level, stars, bar, medal and income, with its next levels for cash; at the top level
// it offers the prestige reset instead while one is left. One room at a time; refreshed on
// opening and after each purchase, while the purchase shown (and its greyed cover) follows the
// cash. The amount toggle cycles x1, x10 and MAX (what the cash pays, at least one level); the
// choice stays for the session, and the upgrade button shows the levels and their total price.
//
//   room                        | btnMax | btnReset | btnUpgrade (text)
//   ----------------------------|--------|----------|------------------
//   below the top level         | hidden | hidden   | shown (price)
//   top level, prestige left    | shown  | shown    | hidden
//   top level, prestige done    | shown  | hidden   | shown ("Max")
class RoomUpgradeWindow : public BaseWindowWrapper<RoomUpgradeWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "RoomUpgradeWindow";

    void InitCtrl() override;
    std::string_view MissingData() const override { return floorInfo == nullptr ? "its room" : ""; }
    void InitMsg() override;
    void ClearMsg() override;

    // The room the window shows: the scene opens it so for a tap on an open room.
    void Prepare(FloorInfo& floor);

    void Refresh();
    void CheckButton();
    void OnBtnAmountClick();
    // The levels the upgrade button buys now: the amount chosen within the levels left.
    int LevelsToBuy() const;
    void SetStar();
    void OnBtnUpgradeClick();
    void OnBtnCloseClick() { Close(false); }
    // Escape (the controller's B) backs out of the room: the view goes back to where the hotel
    // was before the room was opened, where the close button leaves it on the room.
    bool OnEscape() override {
        Close(true);
        return true;
    }
    void OnResetClick();

    FloorInfo* floorInfo = nullptr;
    Image* imgIcon = nullptr;
    Image* imgFill = nullptr;
    Image* imgMedal = nullptr;
    Text* txtCost = nullptr;
    Text* txtLevel = nullptr;
    Text* txtIncome = nullptr;
    Text* txtGrayCost = nullptr;
    Text* txtLabel = nullptr;
    Text* txtGrayLabel = nullptr;
    Text* txtAmount = nullptr;
    Text* txtTitle = nullptr;
    Button* btnReset = nullptr;
    Button* btnClose = nullptr;
    Button* btnClose1 = nullptr;
    Button* btnUpgrade = nullptr;
    Button* btnAmount = nullptr;
    GameObject* starRoot = nullptr;
    GameObject* btnMaxGO = nullptr;
    GameObject* psCoin = nullptr;
    GameObject* btnUpgradeGrayGO = nullptr;
    BuyAmount buyAmount;

  private:
    void Close(bool backOut);
    void OnCheckButton() { CheckButton(); }
    void OnLangChange() override { Refresh(); }
};

}  // namespace pawtel
