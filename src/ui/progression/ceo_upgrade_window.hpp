#pragma once

#include <string_view>

#include "ui/framework/base_window.hpp"

namespace pawtel {

class Button;
class CEOInfo;
class Image;
class Text;

// One hired CEO, opened from its icon on the HUD: portrait, story, skills at the level held, and
// the level-up button with its price, or "Max" at the top level.
class CEOUpgradeWindow : public BaseWindowWrapper<CEOUpgradeWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "CEOUpgradeWindow";

    // The CEO shown (one no longer hired gives way to the first hired one when the window opens).
    void Prepare(CEOInfo& info) { ceoInfo = &info; }
    // A paid level for the CEO, or the tip that the diamonds are short; nothing at the top level.
    static void LevelUp(CEOInfo& info);

    void InitCtrl() override;
    std::string_view MissingData() const override { return ceoInfo == nullptr ? "a hired CEO" : ""; }
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    void Update() override;
    void OnLangChange() override { Refresh(); }
    void OnUpgradeClick();

    CEOInfo* ceoInfo = nullptr;
    Button* btnClose = nullptr;
    Text* txtTitle = nullptr;
    Image* imgIcon = nullptr;
    Text* txtDesc = nullptr;
    Text* txtSkill = nullptr;
    Button* btnUpgrade = nullptr;
    Text* txtCost = nullptr;
};

}  // namespace pawtel
