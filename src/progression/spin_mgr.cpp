/*
 * Runs the wheel: picks a segment by weight, credits it and times the turn. RequestSpin hands out
 * a ticket and blocks other spins until SuccessAD or FailedAD brings that ticket back;
 * TakeFreeSpin requests and pays in one call. The reward is credited before the turn starts, so
 * the turn itself decides nothing. Init must build the list and the total weight before a spin can
 * be requested.
 */
#include "progression/spin_mgr.hpp"

#include <algorithm>

#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "progression/spin_info.hpp"
#include "refdata/ref_spin.hpp"

namespace pawtel {

SpinMgr::SpinMgr() = default;
SpinMgr::~SpinMgr() = default;

void SpinMgr::Init() {
    infoList_.clear();
    totalProbability_ = 0;
    for (const auto& [index, record] : RefSpin::cacheMap) {
        if (record->Probability < 0) {
            Log::ErrorF("spin segment {} has a weight below 0, counted as 0", record->Index);
        }
        infoList_.push_back(std::make_unique<SpinInfo>(record.get()));
        // Clamped just as in GetSpinIndex; if the two differed, the running sum there could miss
        // the drawn number or reach it too early.
        totalProbability_ += std::max(record->Probability, 0);
    }
    if (totalProbability_ == 0) {
        Log::Error("spin table has no weight, the wheel cannot spin");
    }
}

void SpinMgr::AdvanceTurn() {
    if (turnLeft_ > 0.0f) {
        turnLeft_ = std::max(0.0f, turnLeft_ - Time::DeltaTime());
    }
}

int SpinMgr::GetSpinIndex() const {
    // Also keeps the remainder below from dividing by zero.
    if (totalProbability_ <= 0) {
        return 0;
    }
    // Draws from 1 to the total. With weights 10, 0 and 30, a draw of 1 to 10 takes the first
    // segment and 11 to 40 the third; starting at 1 keeps a leading segment of weight 0 from being
    // picked.
    const int64_t r =
        1 + static_cast<int64_t>(Services::GetRandom().NextBits() % static_cast<uint64_t>(totalProbability_));
    int64_t sum = 0;
    for (const auto& info : infoList_) {
        sum += std::max(info->refSpin().Probability, 0);
        if (sum >= r) {
            return info->refSpin().Index;
        }
    }
    return 0;
}

SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const auto& info : infoList_) {
        if (info->refSpin().Index == index) {
            return info.get();
        }
    }
    return nullptr;
}

bool SpinMgr::CanSpin() const {
    return totalProbability_ > 0 && !waitingAd_ && !IsTurning();
}

bool SpinMgr::RequestSpin(uint32_t& ticket) {
    if (!CanSpin()) {
        return false;
    }
    waitingAd_ = true;
    // A new number for each request, so a late result of an earlier advertisement no longer
    // matches.
    ticket = ++ticket_;
    return true;
}

void SpinMgr::SuccessAD(uint32_t ticket) {
    if (!waitingAd_ || ticket != ticket_) {
        Log::Info("spin reward ignored: no spin is waiting for it");
        return;
    }
    // Cleared before the payout, so the same ticket reported twice pays once.
    waitingAd_ = false;
    const int index = GetSpinIndex();
    Log::InfoF("Get Spin: {}", index);
    const SpinInfo* info = GetSpinInfo(index);
    lastIndex_ = index;
    lastRewardValue_ = info != nullptr ? info->GetRewardValue() : 0.0;
    if (info != nullptr) {
        info->GetReward();
    }
    // The advertisement was watched: its reward goes to the disk now, not with the next regular
    // commit, so that a kill during the turn cannot lose it.
    LocalSave::Flush();
    ++paidSpins_;
    turnLeft_ = SPIN_TIME;
}

int64_t SpinMgr::FreeSpinIn(int64_t now) const {
    const int64_t last = LocalSave::GetStamp(SaveKeys::SPIN_FREE_AT, 0);
    // A last free spin after now (the clock was set back) waits no longer than one interval.
    const int64_t since = now - std::min(last, now);
    return since >= FREE_SPIN_EVERY ? 0 : FREE_SPIN_EVERY - since;
}

bool SpinMgr::TakeFreeSpin(int64_t now) {
    uint32_t ticket = 0;
    // The wait is tested first: a free spin that is not due takes no ticket and leaves waitingAd_
    // alone.
    if (FreeSpinIn(now) > 0 || !RequestSpin(ticket)) {
        return false;
    }
    // Stamped before SuccessAD, whose flush then covers both the reward and the start of the new
    // wait.
    LocalSave::SetStamp(SaveKeys::SPIN_FREE_AT, now);
    SuccessAD(ticket);
    return true;
}

void SpinMgr::FailedAD(uint32_t ticket) {
    if (waitingAd_ && ticket == ticket_) {
        waitingAd_ = false;
    }
}

float SpinMgr::SegmentAngle(int position, int count) {
    // Of 8 segments, position 2 lies at -360 / 8 * 2 = -90 degrees.
    return count > 0 ? -360.0f / static_cast<float>(count) * static_cast<float>(position) : 0.0f;
}

float SpinMgr::GetIndexAngle(int index) const {
    float angle = 0.0f;
    const int count = static_cast<int>(infoList_.size());
    for (int i = 0; i < count; ++i) {
        if (infoList_[i]->refSpin().Index == index) {
            // The angle follows the place in the list, not the Index value; an unknown index
            // leaves 0.
            angle = SegmentAngle(i, count);
        }
    }
    return angle;
}

}  // namespace pawtel
