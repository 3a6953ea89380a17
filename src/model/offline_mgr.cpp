/*
 * Keeps a saved stamp of when the game last ran and, when OnPause(false) arrives, turns the gap up
 * to the current clock into seconds away. Init has to load the stamp first, because Update and
 * OnPause change nothing until then. The capped seconds go out as an OfflineTimeGain message,
 * while the two reward methods work out the rate and the boosted sum for callers.
 */
#include "model/offline_mgr.hpp"

#include <algorithm>
#include <cmath>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "core/stamp_math.hpp"
#include "core/window_requests.hpp"
#include "engine/services/log.hpp"
#include "model/time_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/ceo_mgr.hpp"
#include "progression/upgrade_mgr.hpp"

namespace pawtel {

void OfflineMgr::Init() {
    offlineDate_ = LocalSave::GetStamp(OFFLINE_DATE_KEY, 0);
    hasInit_ = true;
}

void OfflineMgr::Update() {
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    // Without the hasInit_ check, a frame before Init would overwrite the saved stamp and lose the
    // time away.
    if (hasInit_ && now != offlineDate_) {
        SetOfflineDate(now);
    }
}

void OfflineMgr::SetOfflineDate(int64_t stamp) {
    offlineDate_ = stamp;
    LocalSave::SetStamp(OFFLINE_DATE_KEY, stamp);
}

void OfflineMgr::OnPause(bool pause) {
    if (!hasInit_) {
        return;
    }
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    if (pause) {
        SetOfflineDate(now);
        return;
    }
    // Both measurements read offlineDate_, so they must run before SetOfflineDate(now) closes the
    // gap.
    lastAwaySeconds_ = std::max<int64_t>(AwaySeconds(), 0);
    const int64_t seconds = CountOffTime();
    Log::InfoF("OffTime :{}", seconds);
    SetOfflineDate(now);
    Send::Post<SendType::OfflineTimeGain>(seconds);
    if (seconds >= SHOW_WINDOW_TIME) {
        WindowRequests::OpenWindow("OfflineWindow");
    }
}

int64_t OfflineMgr::AwaySeconds() const {
    // A stamp of 0 means none was saved, so a first start counts no time away.
    return offlineDate_ == 0 ? 0 : StampMath::Sub(TimeMgr::Instance().GetTimeStamp(true), offlineDate_);
}

int64_t OfflineMgr::CountOffTime() const {
    const int64_t off = AwaySeconds();
    // The CEO skill and the research add minutes to the cap, so a night away can count in full.
    const double extra = 60.0 * (CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime) +
                                 UpgradeMgr::Instance().GetProfit(ProfitType::AwayTime));
    const auto cap = static_cast<int64_t>(static_cast<double>(MAX_OFF_TIME) + extra);
    return std::min(off, cap);
}

double OfflineMgr::GetOffTimeRewardMul() const {
    return REWARD_MUL * (1.0 + CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit));
}

double OfflineMgr::CountBoostReward(double income, int64_t seconds) const {
    const auto boosts = BoostMgr::Instance().GetUseTimeDic();
    if (boosts.empty()) {
        return static_cast<double>(seconds) * income;
    }
    double total = 0.0;
    double left = static_cast<double>(seconds);
    int64_t segmentEnd = 0;
    double remainingSum = 0.0;
    for (const auto& [multiple, runSeconds] : boosts) {
        remainingSum += multiple;
    }
    // Boosts add up while they overlap, and each pass pays the stretch until the next one ends,
    // which needs runSeconds in ascending order. With x2 for 60 s, x3 for 100 s and 150 s away: 60
    // s at 5, 40 s at 3, then 50 s at 1, or 470 times income.
    for (const auto& [multiple, runSeconds] : boosts) {
        const double segment = static_cast<double>(runSeconds - segmentEnd);
        const float restFloat = static_cast<float>(left - segment);
        const double rest = restFloat > 0.0f ? std::trunc(static_cast<double>(restFloat)) : 0.0;
        if (rest < 1.0) {
            return total + remainingSum * income * left;
        }
        total += remainingSum * income * segment;
        remainingSum -= multiple;
        left = rest;
        segmentEnd = runSeconds;
    }
    if (left >= 1.0) {
        total += left * income;
    }
    return total;
}

}  // namespace pawtel
