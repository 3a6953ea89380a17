#pragma once

#include "engine/scene/game_object.hpp"

namespace pawtel {

class BuyAmount;
class Button;
class Image;
class Text;
class UpgradeInfo;

// One row of the upgrade window: an upgrade's name, bonus, level bar, price, and its buy and
// free-level buttons.
class UpgradeItemView {
  public:
    static constexpr std::string_view FREE_UPGRADE_PLACEMENT = "FreeUpgrade";

    explicit UpgradeItemView(GameObject* row);

    void SetData(UpgradeInfo* info);
    void Refresh();
    // The fixed texts are written again at the next SetData (the language changed).
    void Relabel() { shownIndex = -1; }
    void OnUpgradeClick();
    void OnFreeClick();
    // The levels the buy button takes now: the window's amount within what is left.
    int LevelsToBuy() const;

    GameObject* go;
    UpgradeInfo* upgradeInfo = nullptr;
    // The window's x1 / x10 / MAX choice; one level without it.
    const BuyAmount* amount = nullptr;
    // The record shown, so that the fixed texts are written only when the upgrade changes.
    int shownIndex = -1;
    Text* txtName = nullptr;
    Image* imgIcon = nullptr;
    Text* txtDesc = nullptr;
    Text* txtLv = nullptr;
    Image* imgFill = nullptr;
    Text* txtFill = nullptr;
    Button* btnUpgrade = nullptr;
    Text* txtCost = nullptr;
    Image* imgCurrency = nullptr;
    GameObject* disabled = nullptr;
    Button* btnFree = nullptr;
    Text* txtFree = nullptr;
    GameObject* maxed = nullptr;
    GameObject* locked = nullptr;
};

}  // namespace pawtel
