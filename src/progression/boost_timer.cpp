#include "progression/boost_timer.hpp"

#include <algorithm>

#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "core/send.hpp"
#include "core/stamp_math.hpp"
#include "engine/services/services.hpp"
#include "model/time_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "refdata/ref_boost.hpp"

namespace pawtel {
namespace {

int64_t Now() {
    return TimeMgr::Instance().GetTimeStamp(true);
}

}  // namespace

int64_t BoostTimer::SecondsLeft() const {
    return std::max<int64_t>(totalTime_ - Now(), 0);
}

BoostTimer::BoostTimer(BoostType type)
    : type_(type),
      totalKey_(SaveKeys::BoostTotalTimeKey(EnumName(type))),
      lastKey_(SaveKeys::BoostLastTimeKey(EnumName(type))) {
    for (const auto& [index, record] : RefBoost::cacheMap) {
        if (record->BoostType == type) {
            multiple_ = record->Multiple;
            iconStr_ = record->IconStr;
            // The first record of this kind supplies the multiple and the icon; a kind without a
            // record keeps the multiple 1.
            break;
        }
    }
    totalTime_ = LocalSave::GetStamp(totalKey_, 0);
    lastTime_ = LocalSave::GetStamp(lastKey_, 0);
    lastCheck_ = Now();
    // inUse_ is still false, so this call can only switch the boost on and does not reach back
    // into BoostMgr, whose list is still being filled.
    CountTime();
}

void BoostTimer::CountTime() {
    const int64_t now = Now();
    FollowClockBack(now);
    if (!RunsAt(now)) {
        if (inUse_) {
            inUse_ = false;
            BoostMgr::Instance().SetTotalMul();
        }
    } else {
        inUse_ = true;
    }
    offestTime_ = StampMath::Sub(totalTime_, now);
    Send::Post<SendType::BoostTime>(type_, offestTime_, multiple_);
}

void BoostTimer::FollowClockBack(int64_t now) {
    if (inUse_ && now < lastCheck_) {
        SetTotalTime(StampMath::Sub(totalTime_, StampMath::Sub(lastCheck_, now)));
    }
    lastCheck_ = now;
}

void BoostTimer::Update(int64_t now) {
    if (!inUse_) {
        // An ended boost whose end the clock went back past would run again, or lend its old
        // end to the next boost of its kind: it ends now instead.
        if (RunsAt(now)) {
            SetTotalTime(now);
        }
        lastCheck_ = now;
        return;
    }
    curTime_ += Time::DeltaTime();
    if (curTime_ >= refreshTime_) {
        curTime_ = 0.0f;
        CountTime();
    }
}

void BoostTimer::AddTime(int64_t seconds) {
    // A zero or negative length from data would stop or shorten a running boost.
    if (seconds <= 0) {
        return;
    }
    const int64_t now = Now();
    if (!RunsAt(now)) {
        SetTotalTime(now);
        SetLastTime(now);
    }
    SetTotalTime(StampMath::Add(totalTime_, seconds));
    inUse_ = RunsAt(now);
    lastCheck_ = now;
    BoostMgr::Instance().SetTotalMul();
}

bool BoostTimer::RunsAt(int64_t now) const {
    return totalTime_ != NO_END && now < totalTime_;
}

void BoostTimer::QuitGame() {
    const int64_t now = Now();
    // Seen once past its end, an ended boost adds nothing to any time away (GetUseTimeDic skips
    // it), so its stamp stays: an idle boost costs the save no write a second.
    if (totalTime_ <= lastTime_ && now >= lastTime_) {
        return;
    }
    SetLastTime(now);
}

void BoostTimer::SetTotalTime(int64_t stamp) {
    totalTime_ = stamp;
    LocalSave::SetStamp(totalKey_, stamp);
}

void BoostTimer::SetLastTime(int64_t stamp) {
    lastTime_ = stamp;
    LocalSave::SetStamp(lastKey_, stamp);
}

}  // namespace pawtel
