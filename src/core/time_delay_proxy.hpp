#pragma once

#include <functional>

namespace pawtel {

// One pending delayed call; idle when it has no action.
class TimeDelayProxy {
  public:
    void SetData(float seconds, std::function<void()> callback);
    // Runs the action once its delay has passed.
    void Advance(float deltaSeconds);
    bool IsIdle() const { return !action_; }

  private:
    float elapsed_ = 0.0f;
    float delay_ = 0.0f;
    std::function<void()> action_;
};

}  // namespace pawtel
