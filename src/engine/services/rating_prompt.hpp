#pragma once

#include "engine/services/rate_answer.hpp"

namespace pawtel {

// The platform's rating request. A platform without a native one shows its own dialog: the
// dialog window reads IsShowing and passes the button pressed to Answer.
class RatingPrompt {
  public:
    virtual ~RatingPrompt() = default;
    virtual void ShowRate() = 0;
    virtual bool IsShowing() const { return false; }
    virtual void Answer(RateAnswer) {}
};

// A platform with no rating request: asking does nothing.
class NoRatingPrompt : public RatingPrompt {
  public:
    void ShowRate() override {}
};

}  // namespace pawtel
