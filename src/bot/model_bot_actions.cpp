/*
 * Looks up the first word in the command registry and runs that command's handler on the remaining
 * words; an empty list or an unknown verb is refused.
 */
#include "bot/model_bot_actions.hpp"

namespace pawtel {

ModelBotActions::ModelBotActions(GameLoop& loop, const CommandRegistry& commands)
    : commands_(commands), context_{loop, silent_} {}

CommandResult ModelBotActions::Do(const CommandArgs& words) {
    const CommandRegistry::Command* command = words.empty() ? nullptr : commands_.Find(words.front());
    if (command == nullptr) {
        return CommandResult::Refused("not available");
    }
    return command->handler(context_, CommandArgs(words.begin() + 1, words.end()));
}

}  // namespace pawtel
