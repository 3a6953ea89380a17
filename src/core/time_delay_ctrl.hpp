#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/singleton.hpp"
#include "core/time_delay_proxy.hpp"

namespace pawtel {

// Calls back after a delay of frame time, advanced as a row of the frame order. Proxies are never
// discarded, so steady use stops allocating once enough idle ones exist.
class TimeDelayCtrl : public Singleton<TimeDelayCtrl> {
  public:
    void AddDelay(float seconds, std::function<void()> callback);
    // The first idle proxy, or a new one that is not yet in the list.
    std::shared_ptr<TimeDelayProxy> GetDelay();
    void Update();
    size_t ProxyCount() const { return delays_.size(); }

  private:
    std::vector<std::shared_ptr<TimeDelayProxy>> delays_;
};

}  // namespace pawtel
