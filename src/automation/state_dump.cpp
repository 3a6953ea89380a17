/*
 * Collects named field callbacks and calls them afresh for each dump.
 */
#include "automation/state_dump.hpp"

namespace pawtel {

void StateDump::Add(std::string name, Field field) {
    fields_.emplace_back(std::move(name), std::move(field));
}

std::string StateDump::Line(GameLoop& loop) const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, field] : fields_) {
        // A name added twice keeps its first place but shows the later value.
        state[name] = field(loop);
    }
    return state.dump();
}

}  // namespace pawtel
