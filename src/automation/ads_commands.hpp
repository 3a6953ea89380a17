#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// `ads ready|unavailable|fail|simulated|instant|close|show PLACEMENT` and the state field `ads`
// (mode, pending request, playing, counts, card).
void RegisterAdsCommands(CommandRegistry& commands, StateDump& state);

}  // namespace pawtel
