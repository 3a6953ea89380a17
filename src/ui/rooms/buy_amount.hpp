#pragma once

#include <string>

namespace pawtel {

// How many levels one tap of an upgrade button buys: the toggle cycles x1, x10 and MAX, where MAX
// is what the wallet pays now (at least one level). The room window and the research rows share
// it; each keeps its choice for the session.
class BuyAmount {
  public:
    enum class Kind { One, Ten, Max };

    void Next();
    Kind Current() const { return kind_; }
    // The levels a tap buys, never more than are left; with none left, none.
    int Levels(int levelsLeft, int affordableLevels) const;
    // The toggle's text: x1, x10 or MAX in the player's language.
    std::string Label() const;

  private:
    Kind kind_ = Kind::One;
};

}  // namespace pawtel
