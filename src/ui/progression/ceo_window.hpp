#pragma once

#include <string_view>

#include "ui/framework/base_window.hpp"
#include "ui/framework/item_list.hpp"
#include "ui/progression/ceo_view.hpp"

namespace pawtel {

class Button;
class Text;

// Every CEO of the table, hired or not, and the hire button while someone is left to hire: the
// first hire is free, each later one costs 20 diamonds more.
class CEOWindow : public BaseWindowWrapper<CEOWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "CEOWindow";
    static constexpr float ROW_STEP = 230.0f;

    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshList();
    void OnLangChange() override { RefreshList(); }
    void OnHireClick();
    void Update() override;

    Button* btnClose = nullptr;
    GameObject* hireArea = nullptr;
    Button* btnHire = nullptr;
    Text* txtHireCost = nullptr;
    ItemList<CEOView> viewList;
};

}  // namespace pawtel
