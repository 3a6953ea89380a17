/*
 * Turns analytics events into single information lines in the log, leaving out the JSON when there
 * are no fields.
 */
#include "engine/services/analytics.hpp"

#include "engine/services/log.hpp"

namespace pawtel {

std::string_view AnalyticsKindName(AnalyticsKind kind) {
    return kind == AnalyticsKind::Design ? "design" : "custom";
}

void LogAnalytics::Record(AnalyticsKind kind, std::string_view name, const nlohmann::json& fields) {
    if (fields.empty()) {
        Log::InfoF("Analytics {} event: {}", AnalyticsKindName(kind), name);
        return;
    }
    // An indent of -1 keeps the JSON on one line; replace substitutes invalid UTF-8 where the
    // default handler would throw.
    Log::InfoF("Analytics {} event: {} {}", AnalyticsKindName(kind), name,
               fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace pawtel
