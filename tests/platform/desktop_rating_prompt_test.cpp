/*
 * Drives the rating prompt through an answer with no dialog open, then show, answer and show
 * again, and checks which answers let it open a second time.
 */
#include "platform/desktop_rating_prompt.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pawtel {
namespace {

struct RateCase {
    RateAnswer stored;
    RateAnswer answer;
    bool showsAgain;
};

TEST(DesktopRatingPrompt, TheAnswerIsStoredAndOnlyLaterAsksAgain) {
    const std::vector<RateCase> cases = {
        {RateAnswer::None, RateAnswer::RateNow, false},
        {RateAnswer::None, RateAnswer::Later, true},
        {RateAnswer::None, RateAnswer::Never, false},
        {RateAnswer::Later, RateAnswer::Never, false},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(RateAnswerName(c.answer));
        std::vector<RateAnswer> saved;
        DesktopRatingPrompt prompt(c.stored, [&](RateAnswer answer) { saved.push_back(answer); });
        prompt.Answer(c.answer);
        EXPECT_TRUE(saved.empty()) << "no answer without the dialog";
        prompt.ShowRate();
        // The row with Later already stored shows that a past Later does not keep the dialog
        // closed.
        ASSERT_TRUE(prompt.IsShowing());
        prompt.Answer(c.answer);
        EXPECT_FALSE(prompt.IsShowing());
        // Comparing with a one-element list also proves that the callback ran exactly once.
        EXPECT_EQ(saved, std::vector<RateAnswer>{c.answer});
        prompt.ShowRate();
        EXPECT_EQ(prompt.IsShowing(), c.showsAgain);
    }
}

}  // namespace
}  // namespace pawtel
