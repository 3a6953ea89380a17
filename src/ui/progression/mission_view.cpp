/*
 * Shows one mission and moves its background sideways when the mission changes. SetData fills the
 * row from a MissionInfo, and a tap on the claim button completes that mission. OnMissionComplete
 * then slides the matching row out and runs a callback, after which the owner calls SetData with
 * slideIn for the new mission. The handle slide_ ties these steps together: it tells whether the
 * row is moving and lets a slide be stopped.
 */
#include "ui/progression/mission_view.hpp"

#include <algorithm>
#include <optional>

#include "core/send.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "model/tool_mgr.hpp"
#include "progression/mission_info.hpp"
#include "ui/framework/window_controls.hpp"
#include "ui/rooms/chain_floor.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {

MissionView::MissionView(GameObject* row) : go(row) {
    bg = FindObject(*go, "BG");
    txtDesc = FindControl<Text>(*go, "BG/txtDesc");
    txtReward = FindControl<Text>(*go, "BG/reward/txtReward");
    imgFill = FindControl<Image>(*go, "BG/bar/fill");
    txtProgress = FindControl<Text>(*go, "BG/bar/txtProgress");
    txtDone = FindObject(*go, "BG/bar/txtDone");
    btnClaim = FindControl<Button>(*go, "BG/btnClaim");
    disabled = FindObject(*go, "BG/btnClaim/disabled");
    OnTap(btnClaim, [this] { OnClaimClick(); });
}

void MissionView::SetData(MissionInfo* info, bool slideIn) {
    missionInfo = info;
    // An empty slot hides its whole row and leaves the old texts untouched.
    const bool shown = info->MissionType() != MissionType::Null;
    SetShown(go, shown);
    if (!shown) {
        return;
    }
    SetText(txtDesc, TableTexts::MissionDesc(*info));
    SetText(txtReward, std::to_string(info->Reward()));
    double value = info->CurValue();
    double target = info->TargetValue();
    // A goal named as a floor of one hotel counts that hotel's floors.
    if (const std::optional<ChainFloor> goal = ChainFloor::GoalOf(*info)) {
        // Floors counted before this hotel are taken off. With before 25, floor 10 and a value of
        // 30 the row shows 5 of 10; a value of 20 would give -5 and is held at 0.
        value = std::max(0.0, value - goal->before);
        target = goal->floor;
    }
    // A target of 0 leaves the bar empty instead of dividing by zero, and a value past the target
    // fills it no further than 1.
    SetFill(imgFill, target > 0.0 ? static_cast<float>(std::min(value / target, 1.0)) : 0.0f);
    // The count is capped like the bar, so 12 of 10 reads as 10/10.
    SetText(txtProgress,
            ToolMgr::ACNum(std::min(value, target), false, 3) + "/" + ToolMgr::ACNum(target, false, 3));
    SetDisabled(btnClaim, disabled, !info->CanComplete());
    SetShown(txtDone, info->CanComplete());
    SetShown(txtProgress, !info->CanComplete());
    if (slideIn) {
        Slide(-SLIDE_DISTANCE, 0.0f, nullptr);
    } else if (!IsAnimating() && bg != nullptr) {
        // Only a row at rest is put back to 0; a refresh during a slide must not make the
        // background jump.
        SlideTo(0.0f);
    }
}

void MissionView::OnClaimClick() {
    // Taps during a slide are dropped, so a row on its way out or in cannot be claimed.
    if (missionInfo == nullptr || IsAnimating() || !missionInfo->CanComplete()) {
        return;
    }
    const glm::vec3 from = btnClaim->gameObject()->transform.WorldPosition();
    // Posted before CompleteMission, so the amount is read while missionInfo still describes the
    // claimed mission.
    Send::Post<SendType::ShowFlyCoin>(int32_t{1}, from, int32_t{missionInfo->Reward()});
    missionInfo->CompleteMission();
}

void MissionView::OnMissionComplete(int slot, std::function<void()> done) {
    // The callback is dropped by rows of other slots, so one completed slot runs it from its own
    // row.
    if (missionInfo != nullptr && missionInfo->MissionIndex() == slot) {
        Slide(0.0f, SLIDE_DISTANCE, std::move(done));
    }
}

bool MissionView::IsAnimating() const {
    return TweenMgr::Instance().IsActive(slide_);
}

void MissionView::StopAnim() {
    TweenMgr::Instance().Kill(slide_);
    if (bg != nullptr) {
        SlideTo(0.0f);
    }
}

void MissionView::SlideTo(float x) {
    glm::vec3 position = bg->transform.LocalPosition();
    position.x = x;
    bg->transform.SetLocalPosition(position);
}

void MissionView::Slide(float from, float to, std::function<void()> done) {
    if (bg == nullptr) {
        // Without a background there is nothing to move, but done still runs at once, so a caller
        // waiting for the end is not left hanging.
        if (done) {
            done();
        }
        return;
    }
    TweenMgr& tweens = TweenMgr::Instance();
    // The running slide is ended before the start position is set; otherwise two tweens would pull
    // at the same background.
    tweens.Kill(slide_);
    SlideTo(from);
    Tween& tween = tweens.MoveLocal(*bg, glm::vec3(to, 0.0f, 0.0f), SLIDE_SECONDS).SetUnscaled();
    if (done) {
        tween.OnComplete(std::move(done));
    }
    // Kept for IsAnimating and StopAnim, which know the slide only by this handle.
    slide_ = tween.Handle();
}

}  // namespace pawtel
