#pragma once

#include <optional>
#include <string_view>

namespace pawtel {

// The player's answer to the rating prompt. The numbers are not stored; the names are.
enum class RateAnswer { None, RateNow, Later, Never };

// The save key the answer is stored under, by its name.
inline constexpr std::string_view RATE_ANSWER_KEY = "RateAnswer";

// The stored names: "None", "RateNow", "Later", "Never".
std::string_view RateAnswerName(RateAnswer answer);
// Empty for a name that is none of them.
std::optional<RateAnswer> RateAnswerFromName(std::string_view name);

}  // namespace pawtel
