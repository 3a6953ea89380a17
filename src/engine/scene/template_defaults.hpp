#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace pawtel {

// The values a template may leave out: {"ComponentType": {"field": value, ...}, "node": {...}}.
// Each restates the starting value of its component's field (and of a node's own fields), so a
// template built with or without the table makes the same objects; with the table, a template
// read without its defaults is the same tree as one that writes them all out.
class TemplateDefaults {
  public:
    // The entry for a node's own fields (active, position, rotation, scale).
    static constexpr std::string_view NODE = "node";

    TemplateDefaults() = default;
    // An empty table, after logging, when the text is not an object of objects.
    static TemplateDefaults Parse(std::string_view text, std::string_view source);
    // The table that fills nothing.
    static const TemplateDefaults& None();

    // Adds to fields every default of type that fields lacks.
    void Fill(std::string_view type, nlohmann::json& fields) const;

  private:
    explicit TemplateDefaults(nlohmann::json table) : table_(std::move(table)) {}

    nlohmann::json table_ = nlohmann::json::object();
};

}  // namespace pawtel
