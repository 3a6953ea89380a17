#include "core/time_delay_ctrl.hpp"

#include <algorithm>

#include "engine/services/services.hpp"

namespace pawtel {

void TimeDelayProxy::SetData(float seconds, std::function<void()> callback) {
    action = std::move(callback);
    maxTime = seconds;
    curTime = 0.0f;
}

// The proxy is cleared only after its action returns, so an action that schedules another delay
// never gets its own proxy back.
void TimeDelayProxy::m_Update(float deltaSeconds) {
    if (!action) {
        return;
    }
    curTime += deltaSeconds;
    if (curTime >= maxTime) {
        action();
        action = nullptr;
        curTime = 0.0f;
    }
}

void TimeDelayCtrl::AddDelay(float seconds, std::function<void()> callback) {
    std::shared_ptr<TimeDelayProxy> proxy = GetDelay();
    proxy->SetData(seconds, std::move(callback));
    if (std::find(delayList.begin(), delayList.end(), proxy) == delayList.end()) {
        delayList.push_back(std::move(proxy));
    }
}

std::shared_ptr<TimeDelayProxy> TimeDelayCtrl::GetDelay() {
    for (const std::shared_ptr<TimeDelayProxy>& proxy : delayList) {
        if (proxy->IsIdle()) {
            return proxy;
        }
    }
    return std::make_shared<TimeDelayProxy>();
}

void TimeDelayCtrl::Update() {
    // By index with the length read at every step: a proxy appended by an action runs this frame.
    for (size_t i = 0; i < delayList.size(); ++i) {
        delayList[i]->m_Update(Time::DeltaTime());
    }
}

}  // namespace pawtel
