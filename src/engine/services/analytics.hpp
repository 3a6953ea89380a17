#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace pawtel {

enum class AnalyticsKind { Design, Custom };

std::string_view AnalyticsKindName(AnalyticsKind kind);

// Accepts named design and custom events. Fields are a JSON object (empty for most events).
class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void Record(AnalyticsKind kind, std::string_view name, const nlohmann::json& fields) = 0;

    void DesignEvent(std::string_view name) { Record(AnalyticsKind::Design, name, nlohmann::json::object()); }
    void CustomEvent(std::string_view name, const nlohmann::json& fields = nlohmann::json::object()) {
        Record(AnalyticsKind::Custom, name, fields);
    }
};

// Writes every event to the log as an information line ("Analytics design event: NAME"), so
// that tests and runs without an analytics file still see them.
class LogAnalytics : public Analytics {
  public:
    void Record(AnalyticsKind kind, std::string_view name, const nlohmann::json& fields) override;
};

}  // namespace pawtel
