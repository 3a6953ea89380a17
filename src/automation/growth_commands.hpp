#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// How the hotel grows beside its floors: research upgrades, CEOs and achievements. The commands
// buy-upgrade, hire, ceo-level, claim-achievement and the test cheat cheat-steps; the state fields
// upgrades, ceos and achievements.
void RegisterGrowthCommands(CommandRegistry& commands);
void RegisterGrowthStateFields(StateDump& state);

}  // namespace pawtel
