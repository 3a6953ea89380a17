/*
 * Turns the toggle's current choice into a number of levels and a label, both read from the one
 * kind that Next advances.
 */
#include "ui/rooms/buy_amount.hpp"

#include <algorithm>

#include "ui/text/localization.hpp"

namespace pawtel {

void BuyAmount::Next() {
    kind_ = kind_ == Kind::One ? Kind::Ten : kind_ == Kind::Ten ? Kind::Max : Kind::One;
}

int BuyAmount::Levels(int levelsLeft, int affordableLevels) const {
    const int left = std::max(levelsLeft, 0);
    switch (kind_) {
        case Kind::Ten:
            return std::min(10, left);
        case Kind::Max:
            // With 4 levels left, 0 affordable gives 1 and 30 affordable gives 4; with none left
            // the result is 0.
            return std::min(std::max(1, affordableLevels), left);
        case Kind::One:
            break;
    }
    return std::min(1, left);
}

std::string BuyAmount::Label() const {
    switch (kind_) {
        case Kind::Ten:
            return "\u00d710";
        case Kind::Max:
            return Tr("room.buy_max");
        case Kind::One:
            break;
    }
    return "\u00d71";
}

}  // namespace pawtel
