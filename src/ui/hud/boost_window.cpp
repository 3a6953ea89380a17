/*
 * Shows the boosts that run or are held and keeps their remaining times current. InitCtrl looks up
 * the controls, InitMsg connects the buttons and the two boost messages, and Refresh rewrites all
 * rows and then resizes the card. Update compares the seconds left with shownLeft_, the values
 * last drawn, and calls Refresh only when one differs. Rows and boost records are matched by
 * position in InfoList, so that order has to agree with the template's rows.
 */
#include "ui/hud/boost_window.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/ui/rect_transform.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/boost_timer.hpp"
#include "refdata/ref_boost.hpp"
#include "ui/framework/fit_height.hpp"
#include "ui/framework/ui_column.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/stats_window.hpp"
#include "ui/progression/shop_window.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

void BoostWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    btnShop = FindControl<Button>(window, "Root/BG/btnShop");
    cardGO = FindObject(window, "Root/BG");
    rowsGO = FindObject(window, "Root/BG/Rows");
    GameObject* root = FindObject(window, "Root");
    fitHeight_ = root != nullptr ? root->GetComponent<FitHeight>() : nullptr;
    emptyGO = FindObject(window, "Root/BG/txtEmpty");
    for (size_t i = 0; i < ROW_COUNT; ++i) {
        BoostRow& row = rows_[i];
        // Template rows count from 1, the array from 0: rows_[0] is Row_1.
        row.go = FindObject(window, fmt::format("Root/BG/Rows/Row_{}", i + 1));
        if (row.go != nullptr) {
            row.txtName = FindControl<Text>(*row.go, "txtName");
            row.txtState = FindControl<Text>(*row.go, "txtState");
            row.btnUse = FindControl<Button>(*row.go, "btnUse");
        }
    }
}

void BoostWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
    OnTap(btnShop, [] { WindowMgr::Instance().OpenWindow<ShopWindow>(); });
    const auto& infos = BoostMgr::Instance().InfoList();
    for (size_t i = 0; i < ROW_COUNT && i < infos.size(); ++i) {
        BoostInfo* info = infos[i].get();
        // The lambda keeps a raw pointer, so the BoostInfo must outlive this tap handler. Each tap
        // uses one boost.
        OnTap(rows_[i].btnUse, [info] { info->Use(1); });
    }
    msgScope.Register<&BoostWindow::Refresh>(SendType::BoostBackpackChange, this);
    msgScope.Register<&BoostWindow::Refresh>(SendType::TotalBoostMulChange, this);
}

void BoostWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnClose);
    ClearTap(btnShop);
    for (BoostRow& row : rows_) {
        ClearTap(row.btnUse);
    }
}

void BoostWindow::Update() {
    BaseWindow::Update();
    // Compares whole seconds, so most frames stop here. A boost that runs out changes its entry to
    // 0, which also triggers the refresh that hides its row or leaves only the held count.
    if (SecondsLeft() != shownLeft_) {
        Refresh();
    }
}

std::array<int64_t, BoostWindow::ROW_COUNT> BoostWindow::SecondsLeft() const {
    std::array<int64_t, ROW_COUNT> left{};
    const BoostMgr& boosts = BoostMgr::Instance();
    const auto& infos = boosts.InfoList();
    for (size_t i = 0; i < ROW_COUNT && i < infos.size(); ++i) {
        const BoostTimer* timer = boosts.GetTimer(infos[i]->Record().BoostType);
        left[i] = timer != nullptr && timer->InUse() ? timer->SecondsLeft() : 0;
    }
    return left;
}

void BoostWindow::Refresh() {
    // Taken before the rows are written: if a second passes in between, the next Update sees a
    // difference and draws again.
    shownLeft_ = SecondsLeft();
    const auto& infos = BoostMgr::Instance().InfoList();
    bool any = false;
    for (size_t i = 0; i < ROW_COUNT; ++i) {
        const bool shown = i < infos.size() && RefreshRow(rows_[i], *infos[i]);
        SetShown(rows_[i].go, shown);
        any = any || shown;
    }
    SetShown(emptyGO, !any);
    // Stacked only after every row has been shown or hidden, since the height has to follow the
    // visible rows.
    if (rowsGO != nullptr) {
        FitCard(UiColumn::Stack(*rowsGO, ROW_SPACING));
    }
}

// The card is as tall as the rows shown, so that a few rows leave no empty card to reach over the
// bars, and fits between them again when its height changes.
void BoostWindow::FitCard(float rowsHeight) {
    // Rows of 400 give 320 + 400 + 200 = 920; an empty list is raised to 280 and gives 800.
    const float height = CARD_HEAD + std::max(rowsHeight, MIN_ROWS_HEIGHT) + CARD_FOOT;
    auto* rect = cardGO != nullptr ? cardGO->GetComponent<RectTransform>() : nullptr;
    // Exact comparison is enough, as the same rows produce the same sum; an unchanged card skips
    // the new fit.
    if (rect == nullptr || rect->sizeDelta.y == height) {
        return;
    }
    UiColumn::SetHeight(*cardGO, height);
    if (fitHeight_ != nullptr) {
        fitHeight_->Apply();
    }
}

bool BoostWindow::RefreshRow(BoostRow& row, const BoostInfo& info) {
    const RefBoost& record = info.Record();
    const BoostTimer* timer = BoostMgr::Instance().GetTimer(record.BoostType);
    const bool running = timer != nullptr && timer->InUse();
    const int held = info.BoostBackpack();
    // A running boost keeps its row even when none is left in the backpack.
    if (!running && held <= 0) {
        return false;
    }
    Localization& texts = Localization::Instance();
    // The g format drops trailing zeros: 2.0 reads "x2" and 1.5 reads "x1.5".
    SetText(row.txtName, fmt::format("x{:g}", record.Multiple));
    const std::string left = running ? StatsWindow::DurationText(timer->SecondsLeft()) : std::string();
    const std::string count = std::to_string(held);
    if (running && held > 0) {
        SetText(row.txtState, texts.Format("boosts.left_and_held", {left, count}));
    } else if (running) {
        SetText(row.txtState, texts.Format("boosts.left", {left}));
    } else {
        // The strongest boosts last less than a minute, which whole minutes would show as 0.
        const std::string each =
            record.Time < 60 ? StatsWindow::DurationText(record.Time) : StatsWindow::MinutesText(record.Time);
        SetText(row.txtState, texts.Format("boosts.held", {count, each}));
    }
    // With none held there is nothing to start, so a row that is only running has no Use button.
    SetShown(row.btnUse, held > 0);
    return true;
}

}  // namespace pawtel
