/*
 * Shows either a bobbing arrow at the thing to tap or a line with the next goal. Each Update asks
 * the guide which pointer is due, finds its place on the canvas, moves the arrow there and then
 * refreshes the goal. Goals are looked up only when goalDirty_ is set, which the messages
 * registered in OnOpen and a change of pointer do. OnClose drops those registrations, so OnOpen
 * marks the goal dirty to catch up on what was missed.
 */
#include "ui/hud/starter_guide_panel.hpp"

#include <cmath>
#include <numbers>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/rooms/floor_unlock_panel.hpp"
#include "ui/rooms/room_upgrade_window.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

using Pointer = StarterGuide::Pointer;

// Into the button's upper left, clear of the coin count above it.
constexpr glm::vec2 COLLECT_TIP_SHARE{-0.4f, 0.15f};

std::string_view CaptionKey(Pointer shown) {
    return shown == Pointer::Collect ? "guide.collect" : "guide.room";
}

bool InsideCanvas(const Canvas& canvas, glm::vec2 point) {
    const glm::vec2 size = canvas.Size();
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= size.x && point.y <= size.y;
}

}  // namespace

StarterGuidePanel::StarterGuidePanel(GameObject* guideRoot, Button* collect) : btnCollect_(collect) {
    // Without a guide root the object references stay unset, and TipTarget then finds no place, so
    // no pointer is shown.
    if (guideRoot == nullptr) {
        return;
    }
    pointer = FindObject(*guideRoot, "Pointer");
    txtCaption = FindControl<Text>(*guideRoot, "Pointer/Caption");
    goal = FindObject(*guideRoot, "Goal");
    txtGoal = FindControl<Text>(*guideRoot, "Goal/Text");
    pointerRect_ = pointer != nullptr ? pointer->GetComponent<RectTransform>() : nullptr;
    SetShown(pointer, false);
    SetShown(goal, false);
}

void StarterGuidePanel::OnOpen() {
    goalDirty_ = true;
    msgScope_.Register<&StarterGuidePanel::OnCollect>(SendType::FactoryCoinCollect, this);
    msgScope_.Register<&StarterGuidePanel::OnLangChange>(SendType::LangChange, this);
    // These are the events that can change the result of NextGoal::Find or the portal check. A new
    // condition there needs its message added here, or the line stays stale until another message
    // arrives.
    for (SendType kind : {SendType::GoldChange, SendType::DiamondChange, SendType::FloorUnlock,
                          SendType::FloorUpgrade, SendType::RefreshFloorView, SendType::FactoryChange,
                          SendType::CheckUnlockTimeChange, SendType::MissionTip, SendType::MissionComplete,
                          SendType::AchievementCanComplete, SendType::ResearchRefresh, SendType::WorldChange,
                          SendType::ShowPortal, SendType::CEOUpgrade, SendType::HidePortal}) {
        msgScope_.Register<&StarterGuidePanel::OnGoalChange>(kind, this);
    }
}

void StarterGuidePanel::OnClose() {
    msgScope_.Clear();
}

void StarterGuidePanel::OnCollect() {
    // Collecting counts only while the arrow is on show for it; a collect made at another time
    // leaves the pointer still to come.
    if (shown_ == Pointer::Collect) {
        guide.Done(Pointer::Collect);
    }
}

void StarterGuidePanel::OnLangChange() {
    if (shown_ != Pointer::None) {
        SetText(txtCaption, Tr(CaptionKey(shown_)));
    }
    // Goals compare by pointers and numbers, not by language, so the same goal would be taken as
    // unchanged and keep its old text. Emptying the remembered one forces the line to be written
    // again.
    shownGoal_ = {};
    goalDirty_ = true;
}

void StarterGuidePanel::Update(float deltaTime) {
    guide.Update();
    Pointer wanted = guide.Current();
    // Opening the room pointed at is what the pointer asked for.
    if (wanted == Pointer::Room && WindowMgr::Instance().IsOpen(RoomUpgradeWindow::TYPE_NAME) &&
        RoomUpgradeWindow::Instance()->floorInfo == StarterGuide::FirstRoom()) {
        guide.Done(Pointer::Room);
        // Asked again in the same frame, so the arrow does not linger on a room that has just been
        // opened.
        wanted = guide.Current();
    }
    // A pointer can be due while its target is hidden or out of view. It is then not shown, but it
    // stays due and appears once the target can be found.
    const std::optional<glm::vec2> tip = wanted != Pointer::None ? TipTarget(wanted) : std::nullopt;
    ShowPointer(tip.has_value() ? wanted : Pointer::None);
    if (tip.has_value()) {
        // The clock wraps at 1, one full bob, so it stays small and precise however long the arrow
        // shows.
        bobClock_ = std::fmod(bobClock_ + deltaTime * BOBS_PER_SECOND, 1.0f);
        PlacePointer(*tip);
    }
    // Takes the pointer that is due, not the one shown, so no goal is picked while a pointer waits
    // for its target to come into view.
    RefreshGoal(wanted != Pointer::None);
}

std::optional<glm::vec2> StarterGuidePanel::TipTarget(Pointer shown) const {
    const Canvas* canvas = pointer != nullptr ? UiLayout::CanvasOf(*pointer) : nullptr;
    if (canvas == nullptr) {
        return std::nullopt;
    }
    if (shown == Pointer::Collect) {
        if (btnCollect_ == nullptr || !IsShown(btnCollect_)) {
            return std::nullopt;
        }
        const std::optional<glm::vec2> centre = UiSystem::ScreenCenterOf(*btnCollect_->gameObject());
        const auto* rect = btnCollect_->gameObject()->GetComponent<RectTransform>();
        if (!centre.has_value() || rect == nullptr) {
            return std::nullopt;
        }
        // The offset is a share of the button's size: for a button of 200 by 100 it moves the tip
        // by -80 across and 15 up from the centre.
        return canvas->ScreenToCanvas(*centre) + COLLECT_TIP_SHARE * rect->sizeDelta;
    }
    const FloorInfo* room = StarterGuide::FirstRoom();
    const std::optional<glm::vec3> middle =
        room != nullptr ? FloorUnlockPanel::FloorMiddle(*room) : std::nullopt;
    if (!middle.has_value()) {
        return std::nullopt;
    }
    // The room lies in the world, so its middle goes from world to screen and then to canvas
    // units. Moving the view can carry it off the canvas, and the arrow is then dropped instead of
    // being drawn outside.
    const glm::vec2 point = canvas->ScreenToCanvas(UiSystem::Instance().WorldToScreen(*middle));
    return InsideCanvas(*canvas, point) ? std::optional<glm::vec2>(point) : std::nullopt;
}

void StarterGuidePanel::ShowPointer(Pointer shown) {
    // Called every frame, so an unchanged pointer returns here; otherwise the bob would restart
    // each time and the arrow would never move.
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    SetShown(pointer, shown != Pointer::None);
    if (shown != Pointer::None) {
        SetText(txtCaption, Tr(CaptionKey(shown)));
        bobClock_ = 0.0f;
    }
    // Set before Update reaches RefreshGoal, so the goal line gives way to the arrow, or comes
    // back, in the same frame.
    goalDirty_ = true;
}

void StarterGuidePanel::PlacePointer(glm::vec2 tip) {
    if (pointerRect_ == nullptr) {
        return;
    }
    // Eased out and back along the arrow, so it taps towards what it points at.
    const float reach = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * bobClock_);
    // At clock 0 reach is 0 and the arrow stands BOB_UNITS back from its target; at 0.5 reach is 1
    // and its tip touches it; towards 1 it draws back again. Subtracting TIP turns the wanted tip
    // position into the position of the whole arrow.
    const glm::vec2 along = glm::normalize(TIP);
    pointerRect_->anchoredPosition = tip - TIP - along * BOB_UNITS * (1.0f - reach);
}

void StarterGuidePanel::RefreshGoal(bool pointerShown) {
    if (!goalDirty_) {
        return;
    }
    goalDirty_ = false;
    // A due pointer or the portal's view gives an empty goal, which hides the line below.
    const NextGoal found = pointerShown || FactoryMgr::Instance().InPortal() ? NextGoal{} : NextGoal::Find();
    // The object's visibility is compared as well as the goal, so a line whose shown state no
    // longer matches is put right even when the goal is the same.
    if (found == shownGoal_ && IsShown(goal) == !found.IsNone()) {
        return;
    }
    shownGoal_ = found;
    SetShown(goal, !found.IsNone());
    if (!found.IsNone()) {
        SetText(txtGoal, found.Text());
    }
}

}  // namespace pawtel
