/*
 * Stores each script command under its name in an ordered map; adding a name again replaces the
 * earlier usage and handler.
 */
#include "automation/command_registry.hpp"

namespace pawtel {

void CommandRegistry::Add(std::string name, std::string usage, CommandHandler handler) {
    commands_.insert_or_assign(std::move(name), Command{std::move(usage), std::move(handler)});
}

const CommandRegistry::Command* CommandRegistry::Find(std::string_view name) const {
    auto found = commands_.find(name);
    return found == commands_.end() ? nullptr : &found->second;
}

}  // namespace pawtel
