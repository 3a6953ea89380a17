/*
 * Keeps the rating dialog's state: ShowRate opens it unless the held answer is final, and Answer
 * closes it, keeps the choice and passes it on to be saved.
 */
#include "platform/desktop_rating_prompt.hpp"

#include "engine/services/log.hpp"

namespace pawtel {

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
    // Both fields change before the callback, which therefore finds the dialog closed.
    showing_ = false;
    answer_ = answer;
    Log::InfoF("RatingPrompt: answered {}", RateAnswerName(answer));
    if (saveAnswer_) {
        saveAnswer_(answer);
    }
}

}  // namespace pawtel
