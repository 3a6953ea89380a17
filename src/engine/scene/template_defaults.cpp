/*
 * Parses a JSON table of default fields by component type and copies the missing ones into a
 * template's fields. Parse drops entries that are not objects, so Fill can walk what it finds
 * without checking its shape again.
 */
#include "engine/scene/template_defaults.hpp"

#include <string>

#include "engine/services/log.hpp"

namespace pawtel {

TemplateDefaults TemplateDefaults::Parse(std::string_view text, std::string_view source) {
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below like any other wrong shape.
    nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (!table.is_object()) {
        Log::ErrorF("Template defaults {0} are not a JSON object; templates are read as written", source);
        return TemplateDefaults();
    }
    for (auto entry = table.begin(); entry != table.end();) {
        if (entry.value().is_object()) {
            ++entry;
        } else if (entry.key().starts_with('_')) {
            entry = table.erase(entry);
        } else {
            Log::ErrorF("Template defaults {0}: {1} must be an object of fields, left out", source,
                        entry.key());
            entry = table.erase(entry);
        }
    }
    return TemplateDefaults(std::move(table));
}

const TemplateDefaults& TemplateDefaults::None() {
    static const TemplateDefaults NONE;
    return NONE;
}

void TemplateDefaults::Fill(std::string_view type, nlohmann::json& fields) const {
    const auto entry = table_.find(std::string(type));
    if (entry == table_.end() || !fields.is_object()) {
        return;
    }
    for (const auto& [key, value] : entry->items()) {
        // A field written as null counts as present and stays null. Only top-level fields are
        // filled; nested objects are not merged.
        if (!fields.contains(key)) {
            fields[key] = value;
        }
    }
}

}  // namespace pawtel
