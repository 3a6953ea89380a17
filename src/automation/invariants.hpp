#pragma once

#include <string>
#include <vector>

namespace pawtel {

class CommandRegistry;

// Rules that hold between any two frames of a running game, checked over the live models:
//
//   invariant       | holds when
//   ----------------|---------------------------------------------------------------------------
//   money           | cash, diamonds and every factory's coin are finite, whole and not negative
//   floors          | a floor is Unlock exactly when its level is 1..25; a closed floor is
//                   | WaitCutDown or CompleteCutDown exactly when its countdown has started; the
//                   | first closed floor without a countdown is CanUnlock, the ones above it Lock;
//                   | open floors sit below closed ones; prestige is within 0..the floor's number
//   income          | a factory's income is the sum of its open floors' incomes, and the
//                   | manager's total the sum of the factories'
//   boosts          | the multiplier is the sum of the running kinds' multiples (1 when none runs)
//   windows         | every open window's template is under the resource root
//   store keys      | every key in the store belongs to the save-key catalogue
//   store values    | every stored value passes the save validator (its form and its range)
class Invariants {
  public:
    // One text per broken rule, "<invariant>: <what was found>"; empty when all hold.
    static std::vector<std::string> Check();
};

// `check`: runs the invariants and prints ok, or refused: with every broken one.
void RegisterInvariantCommands(CommandRegistry& commands);

}  // namespace pawtel
