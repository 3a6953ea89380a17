/*
 * Fills one achievement row and handles its claim button. SetData binds the row to an achievement
 * and writes the texts that stay fixed for it, then Refresh sets the parts that change with
 * progress and state. A claim goes through Complete() first, and only its success reaches the
 * onClaim_ callback, with a text built by the same RewardText as the row's.
 */
#include "ui/progression/achievement_view.hpp"

#include <algorithm>
#include <cmath>

#include "progression/achievement_data.hpp"
#include "progression/achievement_info.hpp"
#include "progression/achievement_mgr.hpp"
#include "progression/desc_text.hpp"
#include "refdata/ref_achievement.hpp"
#include "refdata/ref_world.hpp"
#include "ui/framework/window_controls.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {

AchievementView::AchievementView(GameObject* row) : go(row) {
    txtReward = FindControl<Text>(*go, "BG/txtReward");
    txtDesc = FindControl<Text>(*go, "BG/txtDesc");
    txtProgress = FindControl<Text>(*go, "BG/bar/txtProgress");
    txtDone = FindObject(*go, "BG/bar/txtDone");
    imgFill = FindControl<Image>(*go, "BG/bar/fill");
    completed = FindObject(*go, "BG/completed");
    btnClaim = FindControl<Button>(*go, "BG/btnClaim");
    disabled = FindObject(*go, "BG/btnClaim/disabled");
    // The handler captures this, so the view must keep its address while the button can be tapped.
    OnTap(btnClaim, [this] { OnClaimClick(); });
}

// A world's claimed Profit values add up to its earnings factor, which never falls below 1: the
// rise a row brings is the factor with it less the factor of the rows before it.
double AchievementView::ProfitRise(const AchievementData& data) {
    const RefAchievement& record = data.refAchievement();
    double before = 0.0;
    if (const AchievementInfo* info = AchievementMgr::Instance().GetInfo(record.WorldID); info != nullptr) {
        for (const auto& earlier : info->dataList()) {
            // Matched by address, so data must be the very object in the manager's list; the rows
            // before it count whether claimed or not.
            if (earlier.get() == &data) {
                break;
            }
            before += earlier->refAchievement().Profit;
        }
    }
    // With Profit values 0.5, 0.8 and 0.7 in one world the rises are 0, 0.3 and 0.7: the first sum
    // stays under the floor of 1, the second goes from 1 to 1.3, the third from 1.3 to 2.
    return std::max(1.0, before + record.Profit) - std::max(1.0, before);
}

// The list holds the rows of several worlds, whose series repeat the same goals: the world whose
// earnings rise tells them apart.
std::string AchievementView::RewardText(const AchievementData& data) {
    const RefWorld* world = RefWorld::GetRef(data.refAchievement().WorldID);
    // Shown as a percentage; rounding drops the binary residue of a difference such as 1.3 - 1.0.
    return Localization::Instance().Format(
        "achievement.reward", {DescText::PlainNumber(std::round(ProfitRise(data) * 100.0)),
                               world != nullptr ? TableTexts::WorldName(*world) : std::string_view()});
}

void AchievementView::SetData(AchievementData* data, std::function<void(const std::string&)> onClaim) {
    achievementData = data;
    onClaim_ = std::move(onClaim);
    // Refresh never rewrites these two texts, so achievements with different texts must differ in
    // Index().
    if (shownIndex != data->Index()) {
        shownIndex = data->Index();
        SetText(txtReward, RewardText(*data));
        SetText(txtDesc, TableTexts::AchievementDesc(*data));
    }
    Refresh();
}

void AchievementView::Refresh() {
    if (achievementData == nullptr) {
        return;
    }
    const AchievementData& data = *achievementData;
    SetText(txtProgress, std::to_string(data.CurValue()) + "/" + std::to_string(data.GetCondition()));
    SetFill(imgFill, data.GetProgress());
    SetShown(completed, data.State() == AchievementState::Complete);
    // The button is visible while Doing but stays disabled until CanComplete; txtDone and
    // txtProgress swap on that same test.
    SetShown(btnClaim, data.State() == AchievementState::Doing);
    SetDisabled(btnClaim, disabled, !data.CanComplete());
    SetShown(txtDone, data.CanComplete());
    SetShown(txtProgress, !data.CanComplete());
}

void AchievementView::OnClaimClick() {
    if (achievementData == nullptr || !achievementData->Complete()) {
        return;
    }
    if (onClaim_) {
        onClaim_(RewardText(*achievementData));
    }
}

}  // namespace pawtel
