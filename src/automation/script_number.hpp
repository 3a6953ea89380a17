#pragma once

#include <optional>
#include <string_view>

namespace pawtel {

// Numbers in script lines, read the same way whatever the user's locale.
std::optional<double> ParseScriptNumber(std::string_view text);
std::optional<long long> ParseScriptInteger(std::string_view text);

}  // namespace pawtel
