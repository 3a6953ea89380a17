#pragma once

#include <string_view>

namespace pawtel {

// The model's gate to the analytics service (Services::GetAnalytics). Where none is installed, as
// in the model tests, a design event is written to the log as an information line
// ("Analytics design event: NAME").
class AnalyticsEvents {
  public:
    static void DesignEvent(std::string_view name);
};

}  // namespace pawtel
