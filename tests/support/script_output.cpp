/*
 * Sorts a run's printed lines into JSON states and plain answers, and finds entries by a number
 * field. A state must fit on one line; broken JSON throws.
 */
#include "support/script_output.hpp"

#include <sstream>

namespace pawtel::testing {

ScriptOutput ParseScriptOutput(const std::string& out) {
    ScriptOutput output;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) {
        if (line.empty()) {
            continue;
        }
        if (line.front() == '{') {
            output.states.push_back(nlohmann::json::parse(line));
        } else {
            output.answers.push_back(line);
        }
    }
    return output;
}

const nlohmann::json& FindById(const nlohmann::json& list, int id, const char* key) {
    // Static, so the reference returned for no match stays valid. A match refers into list, which
    // must outlive it.
    static const nlohmann::json none;
    for (const nlohmann::json& entry : list) {
        const auto field = entry.find(key);
        if (field != entry.end() && *field == id) {
            return entry;
        }
    }
    return none;
}

}  // namespace pawtel::testing
