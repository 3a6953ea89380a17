/*
 * Shows the current missions in rows and runs the change from a claimed mission to its successor.
 * While a claimed row slides out, inAnim holds back the refreshes that value changes ask for. The
 * end of the slide clears the flag and refills the list, with the new mission sliding in.
 */
#include "ui/progression/mission_window.hpp"

#include "progression/mission_info.hpp"
#include "progression/mission_mgr.hpp"
#include "ui/framework/window_controls.hpp"

namespace pawtel {

void MissionWindow::InitCtrl() {
    btnClose = FindControl<Button>(*gameObject(), "Root/BG/btnClose");
    viewList = ItemList<MissionView>(FindObject(*gameObject(), "Root/BG/list"), "MissionItem", ROW_STEP);
}

void MissionWindow::OnPreOpen() {
    // A slide cut short by closing the window ends here, so no item stays half way.
    for (size_t i = 0; i < viewList.Size(); ++i) {
        viewList[i].StopAnim();
    }
    // The slides were just stopped, so the flag is cleared here rather than left to their
    // callbacks; if it stayed set, value changes would no longer refresh the list.
    inAnim = false;
    RefreshList();
}

void MissionWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
    msgScope.Register<&MissionWindow::OnMissionValueChange>(SendType::MissionValueChange, this);
    msgScope.Listen<SendType::MissionComplete, &MissionWindow::OnMissionComplete>(this);
}

void MissionWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnClose);
}

void MissionWindow::OnMissionValueChange() {
    // Nothing is lost by skipping: the refresh at the end of the slide reads the current values.
    if (!inAnim) {
        RefreshList();
    }
}

void MissionWindow::RefreshList(int slideSlot) {
    size_t shown = 0;
    for (const std::unique_ptr<MissionInfo>& info : MissionMgr::Instance().CurMissionList()) {
        MissionView* view = viewList.At(shown);
        if (view == nullptr) {
            break;
        }
        view->SetData(info.get(), info->MissionIndex() == slideSlot);
        ++shown;
    }
    for (size_t i = shown; i < viewList.Size(); ++i) {
        viewList[i].go->SetActive(false);
    }
}

void MissionWindow::OnMissionComplete(int32_t slot) {
    // Set before the loop, because a row without a background runs the callback at once and that
    // must have the last word on the flag.
    inAnim = true;
    bool sliding = false;
    for (size_t i = 0; i < viewList.Size(); ++i) {
        viewList[i].OnMissionComplete(slot, [this, slot] {
            inAnim = false;
            RefreshList(slot);
        });
        sliding = sliding || viewList[i].IsAnimating();
    }
    // With no row moving, no later callback can be counted on, so the flag is cleared and the list
    // filled without a slide.
    if (!sliding) {
        inAnim = false;
        RefreshList();
    }
}

}  // namespace pawtel
