#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace pawtel::testing {

// What a script run printed, in order: every `state` dump parsed (the lines that open a JSON
// object) and every other line that is not empty as the answer of its command.
struct ScriptOutput {
    std::vector<std::string> answers;
    std::vector<nlohmann::json> states;
};

ScriptOutput ParseScriptOutput(const std::string& out);

// The entry of `list` whose `key` field is `id`; null when there is none.
const nlohmann::json& FindById(const nlohmann::json& list, int id, const char* key = "id");

}  // namespace pawtel::testing
