#include "progression/rate_mgr.hpp"

#include <array>
#include <utility>

#include "core/local_save.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

constexpr std::array<std::pair<RateAnswer, std::string_view>, 4> ANSWER_NAMES{{
    {RateAnswer::None, "None"},
    {RateAnswer::RateNow, "RateNow"},
    {RateAnswer::Later, "Later"},
    {RateAnswer::Never, "Never"},
}};

}  // namespace

std::string_view RateMgr::AnswerName(RateAnswer answer) {
    for (const auto& [value, name] : ANSWER_NAMES) {
        if (value == answer) {
            return name;
        }
    }
    return "None";
}

std::optional<RateAnswer> RateMgr::AnswerFromName(std::string_view name) {
    for (const auto& [value, answerName] : ANSWER_NAMES) {
        if (answerName == name) {
            return value;
        }
    }
    return std::nullopt;
}

void RateMgr::Init() {
    const std::string stored = LocalSave::GetString(RATE_ANSWER_KEY, AnswerName(RateAnswer::None));
    const std::optional<RateAnswer> answer = AnswerFromName(stored);
    if (!answer) {
        Log::ErrorF("RateMgr: stored answer \"{}\" is no answer; read as None", stored);
    }
    answer_ = answer.value_or(RateAnswer::None);
    asking_ = false;
    msgScope_.Register<&RateMgr::OnShowRate>(SendType::ShowRate, this);
}

void RateMgr::ShowRateWindow(int floorID, int lv) {
    const auto found = floorLvDic_.find(floorID);
    if (found == floorLvDic_.end() || found->second != lv || asking_) {
        return;
    }
    if (answer_ == RateAnswer::RateNow || answer_ == RateAnswer::Never) {
        Log::InfoF("RateMgr: not asked again, the answer was {}", AnswerName(answer_));
        return;
    }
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
    LocalSave::SetString(RATE_ANSWER_KEY, AnswerName(answer));
    Log::InfoF("RateMgr: answered {}", AnswerName(answer));
    Services::GetRatingPrompt().Answer(answer);
    return true;
}

}  // namespace pawtel
