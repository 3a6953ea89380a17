#pragma once

#include <functional>
#include <utility>

#include "engine/services/rating_prompt.hpp"

namespace pawtel {

// The desktop's rating request: an in-game dialog with "Rate now", "Later" and "Never". The
// answer is handed to saveAnswer (the game stores it under RATE_ANSWER_KEY); after "Rate now" or
// "Never" the dialog is not shown again, after "Later" it is shown at the next request.
class DesktopRatingPrompt : public RatingPrompt {
  public:
    DesktopRatingPrompt(RateAnswer storedAnswer, std::function<void(RateAnswer)> saveAnswer)
        : answer_(storedAnswer), saveAnswer_(std::move(saveAnswer)) {}

    void ShowRate() override;
    bool IsShowing() const override { return showing_; }
    // Ignored while the dialog is not showing, and for None.
    void Answer(RateAnswer answer) override;
    RateAnswer StoredAnswer() const { return answer_; }

  private:
    RateAnswer answer_;
    std::function<void(RateAnswer)> saveAnswer_;
    bool showing_ = false;
};

}  // namespace pawtel
