#include "core/time_delay_ctrl.hpp"

#include <algorithm>
#include <utility>

#include "engine/services/services.hpp"

namespace pawtel {

void TimeDelayCtrl::AddDelay(float seconds, std::function<void()> callback) {
    std::shared_ptr<TimeDelayProxy> proxy = GetDelay();
    proxy->SetData(seconds, std::move(callback));
    if (std::find(delays_.begin(), delays_.end(), proxy) == delays_.end()) {
        delays_.push_back(std::move(proxy));
    }
}

std::shared_ptr<TimeDelayProxy> TimeDelayCtrl::GetDelay() {
    for (const std::shared_ptr<TimeDelayProxy>& proxy : delays_) {
        if (proxy->IsIdle()) {
            return proxy;
        }
    }
    return std::make_shared<TimeDelayProxy>();
}

void TimeDelayCtrl::Update() {
    // By index with the length read at every step: a proxy appended by an action runs this frame.
    for (size_t i = 0; i < delays_.size(); ++i) {
        delays_[i]->Advance(Time::DeltaTime());
    }
}

}  // namespace pawtel
