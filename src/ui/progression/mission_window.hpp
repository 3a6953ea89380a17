#pragma once

#include <string_view>

#include "ui/framework/base_window.hpp"
#include "ui/framework/item_list.hpp"
#include "ui/progression/mission_view.hpp"

namespace pawtel {

class Button;

// The three mission slots. A claim slides the claimed slot out and its next mission in; the list
// is not refreshed under the slide.
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "MissionWindow";
    static constexpr float ROW_STEP = 260.0f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // slideSlot: the slot whose new mission slides in (-1 for none).
    void RefreshList(int slideSlot = -1);
    void OnMissionComplete(int32_t slot);

    Button* btnClose = nullptr;
    ItemList<MissionView> viewList;
    bool inAnim = false;

  private:
    void OnMissionValueChange();
    void OnLangChange() override { RefreshList(); }
};

}  // namespace pawtel
