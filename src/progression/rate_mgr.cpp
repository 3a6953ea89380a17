/*
 * Opens the rating question when a ShowRate message brings a listed floor and level, and keeps the
 * answer in the save. Init must run first, as it reads the stored answer and starts listening.
 * From then on asking_ ties a question to the one Answer that closes it.
 */
#include "progression/rate_mgr.hpp"

#include "core/local_save.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {

void RateMgr::Init() {
    const std::string stored = LocalSave::GetString(RATE_ANSWER_KEY, RateAnswerName(RateAnswer::None));
    const std::optional<RateAnswer> answer = RateAnswerFromName(stored);
    if (!answer) {
        Log::ErrorF("RateMgr: stored answer \"{}\" is no answer; read as None", stored);
    }
    answer_ = answer.value_or(RateAnswer::None);
    asking_ = false;
    msgScope_.Listen<SendType::ShowRate, &RateMgr::OnShowRate>(this);
}

void RateMgr::ShowRateWindow(int floorID, int lv) {
    const auto found = floorLvDic_.find(floorID);
    if (found == floorLvDic_.end() || found->second != lv || asking_) {
        return;
    }
    if (answer_ == RateAnswer::RateNow || answer_ == RateAnswer::Never) {
        Log::InfoF("RateMgr: not asked again, the answer was {}", RateAnswerName(answer_));
        return;
    }
    // Set before the prompt is called, so that an answer given from inside that call is accepted
    // instead of refused.
    asking_ = true;
    ShowRate();
}

void RateMgr::ShowRate() {
    Services::GetRatingPrompt().ShowRate();
}

bool RateMgr::Answer(RateAnswer answer) {
    if (!asking_ || answer == RateAnswer::None) {
        return false;
    }
    asking_ = false;
    answer_ = answer;
    LocalSave::SetString(RATE_ANSWER_KEY, RateAnswerName(answer));
    Log::InfoF("RateMgr: answered {}", RateAnswerName(answer));
    Services::GetRatingPrompt().Answer(answer);
    return true;
}

}  // namespace pawtel
