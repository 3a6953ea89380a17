#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// Missions, shop, spin wheel and tips: the commands claim-mission, shop, spin and tip, and the
// state fields missions, shop, spin, tip and tips.
void RegisterProgressionBCommands(CommandRegistry& commands, StateDump& state);

}  // namespace pawtel
