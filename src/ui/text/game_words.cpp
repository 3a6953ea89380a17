/*
 * Hands the number names and the minutes form of the table just loaded to NumberNotation and
 * UpgradeMgr.
 */
#include "ui/text/game_words.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "model/number_notation.hpp"
#include "progression/upgrade_mgr.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

void GameWords::Install(Localization& texts) {
    // The empty entry at index 0 stands for no division by 1000, so that "number.long.1" lands at
    // index 1.
    std::vector<std::string> longNames(1);
    for (int divisions = 1; divisions <= NumberNotation::LONG_NAME_COUNT; ++divisions) {
        longNames.emplace_back(texts.GetOr(fmt::format("number.long.{}", divisions), ""));
    }
    NumberNotation::Instance().SetLongSuffixes(longNames);
    UpgradeMgr::Instance().SetMinutesForm(std::string(texts.GetOr("upgrade.minutes", "{0} min")));
}

}  // namespace pawtel
