/*
 * Shows two countdown rows, one for automatic collection and one for the speed boost, with times
 * read from FactoryMgr. SetData takes the current on/off states, lays the rows out and starts
 * listening; from then on messages switch single rows, while Tick rewrites the texts at a fixed
 * pace. ClearData stops the listening and hides the panel.
 */
#include "ui/hud/time_panel_proxy.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "model/factory_mgr.hpp"
#include "model/tool_mgr.hpp"
#include "ui/framework/ui_column.hpp"
#include "ui/framework/ui_find.hpp"

namespace pawtel {
namespace {

GameObject* Row(GameObject* panel, std::string_view name) {
    return panel != nullptr ? panel->Find(name) : nullptr;
}

}  // namespace

TimeProgressView::TimeProgressView(GameObject* row, FlyRewardType rowKind) : go(row), kind(rowKind) {
    if (go != nullptr) {
        imgIcon = FindControl<Image>(*go, "Icon");
        txtTime = FindControl<Text>(*go, "Text");
    }
}

void TimeProgressView::Refresh() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    // Each kind other than AutoCollect reads the boost time.
    const int seconds =
        kind == FlyRewardType::AutoCollect ? factories.GetCollectTime() : factories.GetBoostTime();
    SetText(txtTime, ToolMgr::GetTimeDesc(static_cast<float>(seconds), true));
    SetShown(go, isShow);
}

TimePanelProxy::TimePanelProxy(GameObject* panel)
    : go(panel),
      rows{TimeProgressView(Row(panel, "AutoCollect"), FlyRewardType::AutoCollect),
           TimeProgressView(Row(panel, "Boost"), FlyRewardType::Boost)} {}

// The flags are read from FactoryMgr first, because the messages only tell of changes made after
// the listening starts.
void TimePanelProxy::SetData() {
    rows[0].isShow = FactoryMgr::Instance().AutoCollect;
    rows[1].isShow = FactoryMgr::Instance().BoostOpen;
    RefreshRows();
    Resize();
    msgScope_.Listen<SendType::AutoCollectOpen, &TimePanelProxy::OnAutoCollectOpen>(this);
    msgScope_.Listen<SendType::SpeedBoostOpen, &TimePanelProxy::OnSpeedBoostOpen>(this);
    SetShown(go, true);
}

void TimePanelProxy::ClearData() {
    msgScope_.Clear();
    SetShown(go, false);
}

bool TimePanelProxy::IsShown() const {
    return go != nullptr && go->ActiveInHierarchy();
}

void TimePanelProxy::Tick(float seconds) {
    // A hidden panel gathers no time, so the count resumes where it stopped once it is shown
    // again.
    if (!IsShown()) {
        return;
    }
    curTime += seconds;
    if (curTime >= refreshTime) {
        // The overshoot is dropped, not carried over: with frames of 0.4 s the rows are rewritten
        // every 1.2 s.
        curTime = 0.0f;
        RefreshRows();
    }
}

void TimePanelProxy::RefreshRows() {
    for (TimeProgressView& row : rows) {
        row.Refresh();
    }
}

void TimePanelProxy::OnAutoCollectOpen(bool open) {
    SetRow(rows[0], open);
}

void TimePanelProxy::OnSpeedBoostOpen(bool open) {
    SetRow(rows[1], open);
}

void TimePanelProxy::SetRow(TimeProgressView& row, bool open) {
    // The flag must be set before both calls: Refresh shows or hides the row by it, and Resize
    // counts it.
    row.isShow = open;
    row.Refresh();
    Resize();
}

void TimePanelProxy::Resize() {
    int shown = 0;
    for (const TimeProgressView& row : rows) {
        shown += row.isShow ? 1 : 0;
    }
    // activeCount starts at -1, so the first layout of an existing panel restacks even with no row
    // on. Later calls restack only when the number of rows changes.
    if (go == nullptr || shown == activeCount) {
        return;
    }
    activeCount = shown;
    UiColumn::Restack(*go, ROW_SPACING);
}

}  // namespace pawtel
