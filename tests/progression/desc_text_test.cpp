/*
 * Checks the text helpers behind skill and upgrade descriptions: filling {0} in a format, finding
 * the highest placeholder number, and printing floats briefly.
 */
#include "progression/desc_text.hpp"

#include <gtest/gtest.h>

namespace pawtel {
namespace {

TEST(DescText, FillsTheFirstPlaceholderAndDropsTheOthers) {
    struct Case {
        const char* format;
        const char* filled;
        int highest;
    };
    // Only digits between braces make a placeholder, so {x} and {} stay as they are. A highest
    // index of -1 means there is none.
    const Case cases[] = {
        {"Earn {0} more", "Earn +5% more", 0},
        {"{0} and {0}", "+5% and +5%", 0},
        {"no placeholder", "no placeholder", -1},
        {"{0} of {1} {2}", "+5% of  ", 2},
        {"{x} {} {", "{x} {} {", -1},
        {"{12}", "", 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescText::Fill(c.format, "+5%"), c.filled) << c.format;
        EXPECT_EQ(DescText::HighestPlaceholder(c.format), c.highest) << c.format;
    }
}

TEST(DescText, NumberForms) {
    EXPECT_EQ(DescText::Percent(0.05f), "5%");
    EXPECT_EQ(DescText::Percent(0.02f * 3), "6%");
    EXPECT_EQ(DescText::Percent(-0.06f), "-6%");
    EXPECT_EQ(DescText::Percent(0.0f), "0%");
    EXPECT_EQ(DescText::PlainNumber(12.5f), "12.5");
    EXPECT_EQ(DescText::PlainNumber(-6.25f), "-6.25");
    // Float products such as 0.1f * 3 * 100 need not be exactly 30, so stray last digits must not
    // show.
    EXPECT_EQ(DescText::PlainNumber(0.1f * 3 * 100), "30");
    EXPECT_EQ(DescText::PlainNumber(10.0f), "10");
}

}  // namespace
}  // namespace pawtel
