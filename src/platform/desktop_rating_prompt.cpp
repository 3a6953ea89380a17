#include "platform/desktop_rating_prompt.hpp"

#include <array>
#include <utility>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

constexpr std::array<std::pair<RateAnswer, std::string_view>, 4> ANSWER_NAMES{{
    {RateAnswer::None, "None"},
    {RateAnswer::RateNow, "RateNow"},
    {RateAnswer::Later, "Later"},
    {RateAnswer::Never, "Never"},
}};

}  // namespace

std::string_view RateAnswerName(RateAnswer answer) {
    for (const auto& [value, name] : ANSWER_NAMES) {
        if (value == answer) {
            return name;
        }
    }
    return "None";
}

std::optional<RateAnswer> RateAnswerFromName(std::string_view name) {
    for (const auto& [value, answerName] : ANSWER_NAMES) {
        if (answerName == name) {
            return value;
        }
    }
    return std::nullopt;
}

void DesktopRatingPrompt::ShowRate() {
    if (answer_ == RateAnswer::RateNow || answer_ == RateAnswer::Never) {
        Log::InfoF("RatingPrompt: not asked again, the answer was {}", RateAnswerName(answer_));
        return;
    }
    showing_ = true;
}

void DesktopRatingPrompt::Answer(RateAnswer answer) {
    if (!showing_ || answer == RateAnswer::None) {
        return;
    }
    showing_ = false;
    answer_ = answer;
    Log::InfoF("RatingPrompt: answered {}", RateAnswerName(answer));
    if (saveAnswer_) {
        saveAnswer_(answer);
    }
}

}  // namespace pawtel
