#pragma once

#include <string_view>

#include "automation/command_registry.hpp"

namespace pawtel {

// How the bot carries out what it decided. An action is named as the script command that does it
// on the models ("upgrade 12", "collect", "claim-mission 2"), so both ways of playing count the
// same actions in the report; time passing ("wait", "clock", "focus") is the same for both.
class BotActions {
  public:
    virtual ~BotActions() = default;

    // Whether this way of playing can carry out the action named `verb` at all.
    virtual bool Has(std::string_view verb) const = 0;
    // Carries out one action: Ok when it did what it names, Refused with the reason otherwise.
    virtual CommandResult Do(const CommandArgs& words) = 0;
};

}  // namespace pawtel
