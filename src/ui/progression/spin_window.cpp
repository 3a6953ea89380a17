/*
 * Runs the spin wheel's buttons and its turning animation, while SpinMgr holds the result. A tap
 * only asks SpinMgr for a spin, directly or through an advertisement; Update then compares
 * SpinMgr's PaidSpins with turnedSpins_ and starts the turn once no advertisement is playing.
 * StartSpin runs a tween to the drawn segment, and OnTurnEnd shows the prize text and posts the
 * flying icons. Until that is over, IsTurning blocks closing and further spins.
 */
#include "ui/progression/spin_window.hpp"

#include <cmath>

#include "ads/ad_manager.hpp"
#include "core/send.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/services/services.hpp"
#include "model/tool_mgr.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/desc_text.hpp"
#include "progression/spin_info.hpp"
#include "progression/spin_mgr.hpp"
#include "refdata/ref_boost.hpp"
#include "refdata/ref_spin.hpp"
#include "ui/framework/window_controls.hpp"
#include "ui/hud/stats_window.hpp"
#include "ui/notices/msg_tip_window.hpp"
#include "ui/notices/reward_ad_check.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

void SpinWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnSpin = FindControl<Button>(window, "Root/BG/btnHire");
    btnFree = FindControl<Button>(window, "Root/BG/btnFree");
    txtFree = FindControl<Text>(window, "Root/BG/btnFree/Text");
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    txtPrize = FindControl<Text>(window, "Root/BG/txtPrize");
    spinParent = FindObject(window, "Root/BG/spinBg");
    if (spinParent != nullptr) {
        viewList.reserve(spinParent->ChildCount());
        for (size_t i = 0; i < spinParent->ChildCount(); ++i) {
            viewList.emplace_back(spinParent->ChildAt(i));
        }
    }
}

void SpinWindow::InitMsg() {
    OnTap(btnClose, [this] { OnCloseClick(); });
    OnTap(btnSpin, [this] { OnSpinClick(); });
    OnTap(btnFree, [this] { OnFreeClick(); });
}

void SpinWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnClose);
    ClearTap(btnSpin);
    ClearTap(btnFree);
}

void SpinWindow::OnPreOpen() {
    prizeShown_ = false;
    // A spin whose turn ended while the window was closed is not turned again; one that has just
    // paid (its advertisement may close after the window opens) still is.
    const SpinMgr& spin = SpinMgr::Instance();
    // Matching the counters cancels an owed turn: with 4 paid and 3 turned, turnedSpins_ becomes 4
    // and Update starts nothing. It is skipped while the model or the tween is still turning, so
    // that a fresh spin keeps its animation.
    if (!spin.IsTurning() && !tweener) {
        turnedSpins_ = spin.PaidSpins();
    }
    RefreshList();
}

void SpinWindow::RefreshList() {
    const SpinMgr& spin = SpinMgr::Instance();
    const int count = static_cast<int>(spin.infoList().size());
    // The template's child count and the number of rewards may differ: spare segments are cleared,
    // and rewards beyond the last segment are not drawn.
    for (size_t i = 0; i < viewList.size(); ++i) {
        if (static_cast<int>(i) < count) {
            viewList[i].SetData(spin.infoList()[i].get(), SpinMgr::SegmentAngle(static_cast<int>(i), count));
        } else {
            viewList[i].Clear();
        }
    }
    SetWheelAngle(wheelAngle_);
    RefreshPrize();
}

namespace {

std::string PrizeText(const SpinInfo& info, double value) {
    Localization& texts = Localization::Instance();
    switch (info.refSpin().RewardType) {
        case RewardType::Diamond:
            return texts.Format("spin.won_diamond", {DescText::PlainNumber(static_cast<float>(value))});
        case RewardType::Coin:
            return texts.Format("spin.won_cash", {ToolMgr::ACNum(value, false, 3)});
        case RewardType::Item:
            break;
    }
    // For an item reward, Value is the key of the boost to look up. If the boost is unknown the
    // text is empty instead of naming a wrong prize.
    const BoostInfo* boost = BoostMgr::Instance().GetInfo(info.refSpin().Value);
    if (boost == nullptr) {
        return {};
    }
    return texts.Format("spin.won_boost", {DescText::PlainNumber(boost->Record().Multiple),
                                           StatsWindow::MinutesText(boost->Record().Time)});
}

}  // namespace

// Safe to call at any time: without a finished turn, or when LastIndex has no SpinInfo, it writes
// an empty text.
void SpinWindow::RefreshPrize() {
    const SpinMgr& spin = SpinMgr::Instance();
    const SpinInfo* info = spin.GetSpinInfo(spin.LastIndex());
    SetText(txtPrize,
            prizeShown_ && info != nullptr ? PrizeText(*info, spin.LastRewardValue()) : std::string());
}

bool SpinWindow::TurnOwed() const {
    // Compared for inequality, not order, so a wrapped or restarted counter still counts as a turn
    // to show. Several paid spins leave one owed turn, as StartSpin catches up with the whole
    // count.
    return SpinMgr::Instance().PaidSpins() != turnedSpins_;
}

// Covers all the stages: the tween running here, a paid turn still waiting for the advertisement
// to go, and the model's own turning state.
bool SpinWindow::IsTurning() const {
    return tweener.has_value() || TurnOwed() || SpinMgr::Instance().IsTurning();
}

void SpinWindow::OnCloseClick() {
    if (!IsTurning()) {
        CloseWindow();
    }
}

bool SpinWindow::OnEscape() {
    // While the wheel turns, the close request is ignored and the result is false.
    OnCloseClick();
    return !IsTurning();
}

// The reward arrives while the advertisement's card is still up (it offers its close only then);
// the wheel waits for the card to go, however long the player leaves it, and then turns in full.
void SpinWindow::OnSpinClick() {
    SpinMgr& spin = SpinMgr::Instance();
    if (IsTurning() || spin.IsWaitingAd()) {
        return;
    }
    // Checked before RequestSpin, so that no ticket is taken when there is no advertisement to
    // show.
    if (!RewardAdReadyOrTip(AD_PLACEMENT)) {
        return;
    }
    uint32_t ticket = 0;
    if (!spin.RequestSpin(ticket)) {
        return;
    }
    // The callbacks hold the ticket and reach SpinMgr through Instance, not through this window,
    // so they do not depend on the window still existing when the advertisement ends.
    const bool asked = AdManager::Instance().ShowRewardAD(
        AD_PLACEMENT, [ticket] { SpinMgr::Instance().SuccessAD(ticket); },
        [ticket] { SpinMgr::Instance().FailedAD(ticket); });
    // If the advertisement was not even asked for, the ticket is failed here so the request does
    // not stay pending.
    if (!asked) {
        spin.FailedAD(ticket);
    }
}

void SpinWindow::OnFreeClick() {
    SpinMgr& spin = SpinMgr::Instance();
    if (IsTurning() || spin.IsWaitingAd()) {
        return;
    }
    // Read before the attempt and used only for the refusal tip. On success nothing is started
    // here: only Update calls StartSpin.
    const int64_t wait = spin.FreeSpinIn(Services::GetClock().NowWholeSeconds());
    if (!spin.TakeFreeSpin(Services::GetClock().NowWholeSeconds())) {
        // Whole minutes, rounded up, as every wait the player is told.
        MsgTipWindow::ShowTip(Localization::Instance().Format(
            "tip.free_spin_wait", {StatsWindow::MinutesText((wait + 59) / 60 * 60)}));
    }
}

void SpinWindow::RefreshFree() {
    if (txtFree == nullptr || btnFree == nullptr) {
        return;
    }
    const int64_t wait = SpinMgr::Instance().FreeSpinIn(Services::GetClock().NowWholeSeconds());
    // Rounded up to whole minutes: 61 seconds give 2, 60 give 1, and no wait gives -1.
    // OnLangChange sets the stored value to -2, which never matches, so the text is rewritten in
    // the new language.
    const int64_t minutes = wait > 0 ? (wait + 59) / 60 : -1;
    if (minutes == freeMinutesShown_) {
        return;
    }
    freeMinutesShown_ = minutes;
    const bool ready = minutes < 0;
    SetText(txtFree, ready ? Tr("spin.free")
                           : Localization::Instance().Format("spin.free_in",
                                                             {StatsWindow::MinutesText(minutes * 60)}));
    // Grey while it waits, but still pressed: a tap then says how long.
    btnFree->normalSprite = ready ? "ui/btn_green" : "ui/btn_grey";
    btnFree->pressedSprite = ready ? "ui/btn_green_pressed" : "ui/btn_grey_pressed";
    btnFree->SetInteractable(true);
}

void SpinWindow::Update() {
    BaseWindow::Update();
    RefreshFree();
    // The conditions keep one turn from starting over another and hold an owed turn back until the
    // advertisement has gone. They are tested each frame, so no message is needed when it closes.
    if (!tweener && TurnOwed() && !AdManager::Instance().IsPlayingAD()) {
        StartSpin();
    }
}

void SpinWindow::StartSpin() {
    prizeShown_ = false;
    RefreshPrize();
    const SpinMgr& spin = SpinMgr::Instance();
    // Marks the turn as taken before the tween starts; otherwise TurnOwed would stay true and
    // Update would turn the wheel again after it stops.
    turnedSpins_ = spin.PaidSpins();
    const float target = -spin.GetIndexAngle(spin.LastIndex());
    // The start angle cancels out, so the wheel ends at target plus the full turns wherever it
    // began. With the segment at 90 degrees and three full turns, target is -90 and the end is
    // 990.
    const float end = wheelAngle_ + (target - wheelAngle_) + SpinMgr::FULL_TURNS_DEGREES;
    Tween& turn = TweenMgr::Instance().Number(wheelAngle_, end, SpinMgr::SPIN_TIME,
                                              [this](float degrees) { SetWheelAngle(degrees); });
    turn.OnComplete([this] { OnTurnEnd(); });
    // The kept handle is what marks the wheel as moving; OnTurnEnd drops it.
    tweener = turn.Handle();
}

void SpinWindow::OnTurnEnd() {
    tweener.reset();
    // Kept within one turn so the angle never grows without bound.
    SetWheelAngle(std::fmod(wheelAngle_, 360.0f));
    prizeShown_ = true;
    RefreshPrize();
    const SpinMgr& spin = SpinMgr::Instance();
    const SpinInfo* info = spin.GetSpinInfo(spin.LastIndex());
    const glm::vec3 from = gameObject()->transform.WorldPosition();
    if (info != nullptr && info->refSpin().RewardType == RewardType::Diamond) {
        // For diamonds the count sent is the amount won; the cash message sends the fixed
        // FLY_CASH_COUNT instead.
        Send::Post<SendType::ShowFlyCoin>(int32_t{1}, from, static_cast<int32_t>(spin.LastRewardValue()));
    } else {
        Send::Post<SendType::ShowFlyCoin>(int32_t{0}, from, int32_t{FLY_CASH_COUNT});
    }
}

void SpinWindow::SetWheelAngle(float degrees) {
    // Stored even without a wheel object, because the next turn starts from this value.
    wheelAngle_ = degrees;
    if (spinParent != nullptr) {
        spinParent->transform.SetLocalEulerDegrees(glm::vec3(0.0f, 0.0f, degrees));
    }
}

}  // namespace pawtel
