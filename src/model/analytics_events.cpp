#include "model/analytics_events.hpp"

#include "engine/services/log.hpp"

namespace pawtel {

void AnalyticsEvents::DesignEvent(std::string_view name) {
    Log::InfoF("Analytics design event: {}", name);
}

}  // namespace pawtel
