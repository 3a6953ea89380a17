#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// Number notation, save export and play statistics: the commands notation and export-save, the
// state fields notation, stats and statsWindow.
void RegisterSavesCommands(CommandRegistry& commands, StateDump& state);
// The settings window's export writes the save beside the game's data, in every run.
void InstallSettingsExport();

}  // namespace pawtel
