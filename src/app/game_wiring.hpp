#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// Installs every system's start-up and frame steps into the launch order, and every system's
// script commands and state fields. Called once by the application and by tests that boot the
// whole game.
void WireGame();
void RegisterAllCommands(CommandRegistry& commands, StateDump& state);

}  // namespace pawtel
