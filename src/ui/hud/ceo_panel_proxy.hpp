#pragma once

#include <memory>
#include <vector>

#include "core/msg_scope.hpp"

namespace pawtel {

class Button;
class CEOInfo;
class GameObject;
class Image;

// One hired CEO's icon in the HUD's left column; a tap opens that CEO's upgrade window.
class CEOPanelBtnView {
  public:
    explicit CEOPanelBtnView(GameObject* item);
    void Show(CEOInfo* info);
    void Hide();

    GameObject* go = nullptr;
    Button* btnCeo = nullptr;
    Image* imgIcon = nullptr;
    CEOInfo* ceoInfo = nullptr;
};

// The CEO button and the hired CEOs under it ("LeftPanel/CEO"). The icons come from the template
// "ui/Prefab/CEOItem", made as more CEOs are hired and hidden, not destroyed, when fewer are.
class CEOPanelProxy {
  public:
    static constexpr float ROW_SPACING = 8.0f;
    static constexpr std::string_view ITEM_TEMPLATE = "CEOItem";

    explicit CEOPanelProxy(GameObject* panel);

    void SetData();
    void ClearData();
    void RefreshList();

    GameObject* go = nullptr;
    Button* btnCEO = nullptr;
    std::vector<std::unique_ptr<CEOPanelBtnView>> btnList;
    int ceoCount = -1;

  private:
    void OnCEOUpgrade() { RefreshList(); }
    CEOPanelBtnView* ButtonAt(size_t index);

    MsgScope msgScope_;
};

}  // namespace pawtel
