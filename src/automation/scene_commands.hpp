#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// `tapfloor ID`, `camera X Y SIZE`, `zoom N`, `portal show|hide`, and the state fields `camera`, `focus` and `scene`.
void RegisterSceneCommands(CommandRegistry& commands, StateDump& state);

}  // namespace pawtel
