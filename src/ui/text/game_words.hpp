#pragma once

namespace pawtel {

class Localization;

// Words the game's models write into their own texts, taken from the string table of the
// player's language, so that the models need no interface layer: the Long notation's names of
// the powers of 1000 ("number.long.<n>") and the form of a bonus in minutes ("upgrade.minutes").
class GameWords {
  public:
    // Installed each time a string table is loaded.
    static void Install(Localization& texts);
};

}  // namespace pawtel
