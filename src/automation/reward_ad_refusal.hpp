#pragma once

#include <optional>
#include <string_view>

#include "automation/command_registry.hpp"

namespace pawtel {

// Why a script's rewarded advertisement of PLACEMENT cannot be asked for now, as the windows'
// buttons would tell the player: none loaded, or its cap reached (with the seconds until the
// next one); nothing when it can.
std::optional<CommandResult> RewardAdRefusal(std::string_view placement);

}  // namespace pawtel
