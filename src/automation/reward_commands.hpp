#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// What the game hands the player beside the floors' income: missions, the shop, the wheel and the
// tips, and the welcome-back offer. The commands claim-mission, shop, spin, tip and offline; the
// state fields missions, shop, spin, tip and tips.
void RegisterRewardCommands(CommandRegistry& commands, StateDump& state);

}  // namespace pawtel
