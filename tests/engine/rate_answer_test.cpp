/*
 * Checks that each listed answer converts to its saved name and back, and that other text gives no
 * answer instead of a default one.
 */
#include "engine/services/rate_answer.hpp"

#include <gtest/gtest.h>

namespace pawtel {
namespace {

// Saves hold these names, so they may never change.
TEST(RateAnswer, NamesRoundTripAndAnUnknownNameReadsAsNothing) {
    struct Case {
        RateAnswer answer;
        std::string_view name;
    };
    const Case cases[] = {
        {RateAnswer::None, "None"},
        {RateAnswer::RateNow, "RateNow"},
        {RateAnswer::Later, "Later"},
        {RateAnswer::Never, "Never"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RateAnswerName(c.answer), c.name);
        EXPECT_EQ(RateAnswerFromName(c.name), c.answer) << c.name;
    }
    // Matching is exact: a different case, an inner space or a trailing space is enough to make a
    // name unknown.
    for (const std::string_view unknown : {"", "never", "Rate now", "RateNow "}) {
        EXPECT_EQ(RateAnswerFromName(unknown), std::nullopt) << '"' << unknown << '"';
    }
}

}  // namespace
}  // namespace pawtel
