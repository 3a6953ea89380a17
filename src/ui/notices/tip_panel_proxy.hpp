#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/msg_scope.hpp"

namespace pawtel {

class Button;
class GameObject;
class Image;
class TipInfo;
class TipPanelProxy;

// One tip on show in the HUD's left column; a tap takes the tip, and the button is freed once the
// tip is taken, whether through it or otherwise.
class TipBtnView {
  public:
    TipBtnView(GameObject* item, TipPanelProxy* panel);
    void Show(TipInfo* tip);
    void OnClick();
    void Hide();

    static constexpr std::string_view ICON_FOLDER = "UI/";

    GameObject* go = nullptr;
    TipInfo* tipInfo = nullptr;
    bool isShow = false;
    Button* btnTip = nullptr;
    Image* imgIcon = nullptr;
    int factoryID = 0;
    TipPanelProxy* tipPanel = nullptr;

  private:
    void SetIcon(std::string_view icon);
};

// The tip buttons at the bottom of the HUD's left column ("LeftPanel/Tip"), made from the
// template "ui/Prefab/tip" and reused.
class TipPanelProxy {
  public:
    static constexpr float ROW_SPACING = 8.0f;
    static constexpr std::string_view ITEM_TEMPLATE = "tip";

    explicit TipPanelProxy(GameObject* panel);

    void SetData();
    void ClearData();
    void ShowTip(TipInfo* tip);
    void HideTip(TipInfo* tip);
    // Resizes the column when the number of buttons on show changed.
    void RefreshHeight();

    GameObject* go = nullptr;
    std::vector<std::unique_ptr<TipBtnView>> btnList;
    int activeCount = -1;

  private:
    TipBtnView* FreeButton();
    TipBtnView* AddButton();

    MsgScope msgScope_;
};

}  // namespace pawtel
