#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/services/rating_prompt.hpp"

namespace pawtel {

std::string_view RateAnswerName(RateAnswer answer);
std::optional<RateAnswer> RateAnswerFromName(std::string_view name);

// The desktop's rating request: an in-game dialog with "Rate now", "Later" and "Never". The
// answer is handed to saveAnswer (the game stores it under ANSWER_KEY); after "Rate now" or
// "Never" the dialog is not shown again, after "Later" it is shown at the next request.
class DesktopRatingPrompt : public RatingPrompt {
  public:
    static constexpr std::string_view ANSWER_KEY = "RateAnswer";
    static constexpr std::string_view RATE_NOW_TEXT = "Rate now";
    static constexpr std::string_view LATER_TEXT = "Later";
    static constexpr std::string_view NEVER_TEXT = "Never";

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
