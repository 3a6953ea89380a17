#include "core/time_delay_proxy.hpp"

#include <utility>

namespace pawtel {

void TimeDelayProxy::SetData(float seconds, std::function<void()> callback) {
    action_ = std::move(callback);
    delay_ = seconds;
    elapsed_ = 0.0f;
}

// The proxy is cleared only after its action returns, so an action that schedules another delay
// never gets its own proxy back.
void TimeDelayProxy::Advance(float deltaSeconds) {
    if (!action_) {
        return;
    }
    elapsed_ += deltaSeconds;
    if (elapsed_ >= delay_) {
        action_();
        action_ = nullptr;
        elapsed_ = 0.0f;
    }
}

}  // namespace pawtel
