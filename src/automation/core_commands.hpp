#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// wait, frames, clock, focus, quit, state, screenshot; and the state fields time, frame,
// gameState and windows.
void RegisterCoreCommands(CommandRegistry& commands, const StateDump& state);
void RegisterCoreStateFields(StateDump& state);

}  // namespace pawtel
