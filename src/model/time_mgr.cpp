#include "model/time_mgr.hpp"

#include <cmath>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/services.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

int64_t TimeMgr::GetTimeStamp(bool) const {
    // nearbyint rounds in the default mode, to nearest with ties to even. Held to the clock's
    // range first: a NaN or an infinity has no whole number of seconds.
    return static_cast<int64_t>(std::nearbyint(Clock::ClampToRange(Services::GetClock().NowUtcSeconds())));
}

void TimeMgr::Init() {
    countMinute_ = LocalSave::GetInt(COUNT_MINUTE_KEY, 0);
}

void TimeMgr::Update(double totalIncomePerSecond) {
    if (totalIncomePerSecond == 0.0) {
        return;
    }
    countTime += Time::DeltaTime();
    if (countTime >= 60.0f) {
        // The part above a minute is dropped on purpose: a long frame counts one minute at most.
        countTime = 0.0f;
        ++countMinute_;
        LocalSave::SetInt(COUNT_MINUTE_KEY, countMinute_);
        Send::Post<SendType::MissionValueAdd>(MissionType::PlayTime, 1.0, 0);
    }
}

}  // namespace pawtel
