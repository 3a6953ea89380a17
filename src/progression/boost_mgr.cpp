/*
 * Holds a BoostInfo per boost record and a BoostTimer per boost kind, and adds the multiples of
 * the timers in use into one income multiplier. Each Update passes one clock stamp to the timers,
 * moves their last-left stamps along and counts towards the next fly reward. A timer that gains
 * time or ends calls back into SetTotalMul, which announces the total when it has changed.
 */
#include "progression/boost_mgr.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "core/send.hpp"
#include "core/stamp_math.hpp"
#include "engine/services/services.hpp"
#include "model/time_mgr.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_timer.hpp"
#include "refdata/ref_boost.hpp"

namespace pawtel {

BoostMgr::BoostMgr() = default;
BoostMgr::~BoostMgr() = default;

void BoostMgr::Init() {
    infoList_.clear();
    timerList_.clear();
    for (const auto& [index, record] : RefBoost::cacheMap) {
        infoList_.push_back(std::make_unique<BoostInfo>(record.get()));
    }
    for (const EnumEntry<BoostType>& kind : EnumTraits<BoostType>::VALUES) {
        timerList_.push_back(std::make_unique<BoostTimer>(kind.value));
    }
    // Starting at the present stamp makes FollowLastSeen leave the saved last-left stamps alone
    // until the clock moves on.
    lastSeen_ = TimeMgr::Instance().GetTimeStamp(true);
    // A timer still running from the save marks itself in use in its constructor without calling
    // SetTotalMul, so the sum has to follow once the list is full.
    SetTotalMul();
    msgScope_.Register<&BoostMgr::OnSaveGame>(SendType::SaveGame, this);
    msgScope_.Register<&BoostMgr::OnHideFlyReward>(SendType::HideFlyReward, this);
}

void BoostMgr::Clear() {
    msgScope_.Clear();
}

void BoostMgr::Update() {
    // The clock is read once a frame for every timer.
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    for (const std::unique_ptr<BoostTimer>& timer : timerList_) {
        timer->Update(now);
    }
    FollowLastSeen(now);
    UpdateFly();
}

void BoostMgr::FollowLastSeen(int64_t now) {
    // Many frames share one stamp; the test limits the stores to one round per change, whether the
    // clock went forward or back.
    if (now != lastSeen_) {
        lastSeen_ = now;
        QuitGame();
    }
}

void BoostMgr::UpdateFly() {
    // The count stands still while the reward shows, so the next one is due 60 seconds after
    // HideFlyReward, not after the last ShowFlyReward.
    if (IsShowFly) {
        return;
    }
    curShowFlyTime_ += Time::DeltaTime();
    if (curShowFlyTime_ >= MAX_SHOW_FLY_TIME) {
        IsShowFly = true;
        curShowFlyTime_ = 0.0f;
        Send::SendMsg(SendType::ShowFlyReward);
    }
}

void BoostMgr::SetTotalMul() {
    double sum = 0.0;
    for (const std::unique_ptr<BoostTimer>& timer : timerList_) {
        if (timer->InUse()) {
            sum += timer->Multiple();
        }
    }
    // Multiples add up: x2 and x3 give 5, and no running timer gives 1. As totalMul_ starts at 0,
    // the first call sends the message in either case.
    if (sum == 0.0) {
        sum = 1.0;
    }
    if (sum != totalMul_) {
        totalMul_ = sum;
        Send::SendMsg(SendType::TotalBoostMulChange);
    }
}

void BoostMgr::AddBoost(int index, bool use, bool showTip) {
    BoostInfo* info = GetInfo(index);
    if (info == nullptr) {
        return;
    }
    // The item must be in the backpack first, because Use refuses when too few are held.
    info->Add(showTip);
    if (use) {
        info->Use(1);
    }
}

void BoostMgr::AddTime(BoostType type, int64_t seconds) {
    if (BoostTimer* timer = GetTimer(type)) {
        timer->AddTime(seconds);
    }
}

BoostInfo* BoostMgr::GetInfo(int index) const {
    for (const std::unique_ptr<BoostInfo>& info : infoList_) {
        if (info->Index() == index) {
            return info.get();
        }
    }
    return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType type) const {
    for (const std::unique_ptr<BoostTimer>& timer : timerList_) {
        if (timer->Type() == type) {
            return timer.get();
        }
    }
    return nullptr;
}

void BoostMgr::QuitGame() {
    for (const std::unique_ptr<BoostTimer>& timer : timerList_) {
        timer->QuitGame();
    }
}

std::vector<std::pair<double, int64_t>> BoostMgr::GetUseTimeDic() const {
    std::vector<std::pair<double, int64_t>> running;
    for (const std::unique_ptr<BoostTimer>& timer : timerList_) {
        // A LastTime of 0 was never stamped and is left out. An end of 1000 with a last stamp of
        // 400 yields 600, whatever the clock says now.
        if (timer->LastTime() != 0 && timer->TotalTime() > timer->LastTime()) {
            running.emplace_back(timer->Multiple(), StampMath::Sub(timer->TotalTime(), timer->LastTime()));
        }
    }
    std::stable_sort(running.begin(), running.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return running;
}

std::string BoostMgr::GetBoostMulDes() const {
    return totalMul_ > 1.0 ? fmt::format("x{}", totalMul_) : std::string();
}

}  // namespace pawtel
