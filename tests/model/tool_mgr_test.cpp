/*
 * Checks the texts ToolMgr makes from amounts and times in the default notation. Each test holds a
 * table of inputs with the exact text expected, including values such as NaN, infinity and
 * negative numbers. The units come from a loaded table, and one test empties it.
 */
#include "model/tool_mgr.hpp"

#include <cmath>
#include <limits>

#include "economy_fixture.hpp"

namespace pawtel {
namespace {

// The fixture's units table holds K, M, B, T.
class ToolMgrTest : public EconomyTest {};

TEST_F(ToolMgrTest, ACNumAbbreviates) {
    struct Case {
        double num;
        const char* text;
    };
    // The unit is chosen before rounding. 999.6 is below 1000, gets no unit and rounds to 1000;
    // 999999 stays with K and rounds to 1000K, not 1M.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {999.6, "1000"},
        {1000, "1K"},
        {1500, "1.5K"},
        {1234, "1.23K"},
        {12345, "12.35K"},
        {123456, "123.5K"},
        {123056, "123K"},
        {999999, "1000K"},
        {2500000, "2.5M"},
        // The last unit of the table is used too.
        {1e12, "1T"},
        // Past the table the last unit stays and the mantissa grows.
        {5e15, "5000T"},
        {-1500, "-1.5K"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolMgr::ACNum(c.num, false, 3), c.text) << c.num;
    }
}

TEST_F(ToolMgrTest, ACNumOfInfinityEndsWithReadableText) {
    const std::string text = ToolMgr::ACNum(std::numeric_limits<double>::infinity(), false, 3);
    EXPECT_EQ(text.substr(text.size() - 1), "T");
    // The first character that is neither digit nor point must be the last one, the unit. This
    // rules out a text such as "inf" and a sign.
    EXPECT_EQ(text.find_first_not_of("0123456789."), text.size() - 1) << text;
}

TEST_F(ToolMgrTest, WithoutUnitsAmountsStayWhole) {
    // A header without rows leaves no unit to choose, so 5e6 is written out in full.
    LoadTable<RefUnits>("units", "units\nUnitsID\tPart\n");
    EXPECT_EQ(ToolMgr::ACNum(5e6, false, 3), "5000000");
}

TEST_F(ToolMgrTest, ACNumToRoundAndTimeDesc) {
    EXPECT_EQ(ToolMgr::ACNumToRound(1500, 3), "2K");
    EXPECT_EQ(ToolMgr::ACNumToRound(999.4, 3), "999");
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are cut, not rounded, so 65.9 gives 01:05. Minutes run past 59 without turning into
    // hours: 3725 is 62 x 60 + 5. Negative times and NaN read as zero.
    const Case cases[] = {{0, "00:00"}, {65.9f, "01:05"}, {3725, "62:05"}, {-5, "00:00"}, {NAN, "00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToolMgr::GetTimeDesc(c.seconds, true), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace pawtel
