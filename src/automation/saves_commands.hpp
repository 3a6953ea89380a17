#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// Number notation, save export and play statistics: the commands notation and export-save, and
// the state fields notation and stats.
void RegisterSavesCommands(CommandRegistry& commands, StateDump& state);

}  // namespace pawtel
