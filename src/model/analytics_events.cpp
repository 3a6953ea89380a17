/*
 * Passes design event names unchanged to the analytics service that Services returns.
 */
#include "model/analytics_events.hpp"

#include "engine/services/services.hpp"

namespace pawtel {

void AnalyticsEvents::DesignEvent(std::string_view name) {
    Services::GetAnalytics().DesignEvent(name);
}

}  // namespace pawtel
