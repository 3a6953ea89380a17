#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/singleton.hpp"

namespace pawtel {

// One pending delayed call; idle when it has no action.
class TimeDelayProxy {
  public:
    void SetData(float seconds, std::function<void()> callback);
    void m_Update(float deltaSeconds);
    bool IsIdle() const { return !action; }

    float curTime = 0.0f;
    float maxTime = 0.0f;
    std::function<void()> action;
};

// Calls back after a delay of frame time, advanced as a row of the frame order. Proxies are never
// discarded, so steady use stops allocating once enough idle ones exist.
class TimeDelayCtrl : public Singleton<TimeDelayCtrl> {
  public:
    void AddDelay(float seconds, std::function<void()> callback);
    // The first idle proxy, or a new one that is not yet in the list.
    std::shared_ptr<TimeDelayProxy> GetDelay();
    void Update();
    size_t ProxyCount() const { return delayList.size(); }

    std::vector<std::shared_ptr<TimeDelayProxy>> delayList;
};

}  // namespace pawtel
