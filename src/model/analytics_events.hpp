#pragma once

#include <string_view>

namespace pawtel {

// The model's gate to the analytics service. Until that service is wired in, a design event is
// written to the log as an information line, so that scripts and tests can see it.
class AnalyticsEvents {
  public:
    static void DesignEvent(std::string_view name);
};

}  // namespace pawtel
