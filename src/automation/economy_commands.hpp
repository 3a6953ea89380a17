#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// The player's economy actions (collect, unlock, finish, upgrade, prestige, factory, world,
// boost), the test cheats (cheat gold|diamond|boost) and the state fields world, factory, gold,
// diamond, income, boost, factories, floors and boosts.
void RegisterEconomyCommands(CommandRegistry& commands);
void RegisterEconomyStateFields(StateDump& state);

}  // namespace pawtel
