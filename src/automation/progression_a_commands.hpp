#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// The player's upgrade, CEO, achievement, settings and rating actions (buy-upgrade, hire,
// ceo-level, claim-achievement, settings, rate), the test cheat cheat-steps, and the state fields
// upgrades, ceos, achievements, settings and rating.
void RegisterProgressionACommands(CommandRegistry& commands);
void RegisterProgressionAStateFields(StateDump& state);

}  // namespace pawtel
