#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// Number notation, save export and play statistics: the commands notation and export-save, the
// state fields notation, stats and statsWindow, and the settings window's export.
void RegisterSavesCommands(CommandRegistry& commands, StateDump& state);

}  // namespace pawtel
