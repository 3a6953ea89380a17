/*
 * Converts rating answers to and from their names through one shared table, so a name written for
 * an answer reads back as that answer.
 */
#include "engine/services/rate_answer.hpp"

#include <array>
#include <utility>

namespace pawtel {
namespace {

constexpr std::array<std::pair<RateAnswer, std::string_view>, 4> ANSWER_NAMES{{
    {RateAnswer::None, "None"},
    {RateAnswer::RateNow, "RateNow"},
    {RateAnswer::Later, "Later"},
    {RateAnswer::Never, "Never"},
}};

}  // namespace

std::string_view RateAnswerName(RateAnswer answer) {
    for (const auto& [value, name] : ANSWER_NAMES) {
        if (value == answer) {
            return name;
        }
    }
    return "None";
}

std::optional<RateAnswer> RateAnswerFromName(std::string_view name) {
    for (const auto& [value, answerName] : ANSWER_NAMES) {
        if (answerName == name) {
            return value;
        }
    }
    // Matching is exact, so "later" ends here, distinct from a valid "None".
    return std::nullopt;
}

}  // namespace pawtel
