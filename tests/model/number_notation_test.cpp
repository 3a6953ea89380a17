/*
 * Checks how money amounts turn into text in each notation and how the chosen notation is kept
 * between runs. The choice lives in the NumberNotation singleton rather than in an argument: the
 * tests set it there first, and ToolMgr's formatting calls then follow it. It is also stored by
 * name in the local save, so the last test resets the singletons and loads the save again to see
 * what a new run would pick up.
 */
#include "model/number_notation.hpp"

#include <limits>

#include "economy_fixture.hpp"
#include "model/tool_mgr.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

constexpr double LARGEST = std::numeric_limits<double>::max();
// The largest double is about 1.797e308; in units of 1e12 that is 1.797e296, a number of 297
// digits, hence 15 + 282.
const std::string LARGEST_ABBREVIATED = "179769313486232" + std::string(282, '0') + "T";

// The fixture's units table holds K, M, B, T.
class NumberNotationTest : public EconomyTest {};

TEST_F(NumberNotationTest, EveryNotationWritesMoneyItsWay) {
    struct Case {
        Notation notation;
        double amount;
        const char* text;
    };
    // Scientific and Engineering keep three digits and drop trailing zeros: 12355 is 1.2355e4 and
    // reads 1.24e4, while 12345, with exponents in steps of three, reads 12.3e3. 999500 is
    // 999.5e3, which rounds to 1000e3 and so moves on to 1e6. Infinity reads like the largest
    // double, and NaN reads 0.
    const Case cases[] = {
        // Below 1000 every notation shows the whole number.
        {Notation::Scientific, 999, "999"},
        {Notation::Engineering, 999.6, "1000"},
        {Notation::Long, 0, "0"},
        {Notation::Scientific, 1000, "1e3"},
        {Notation::Scientific, 1234, "1.23e3"},
        {Notation::Scientific, 12355, "1.24e4"},
        {Notation::Scientific, 1.23e15, "1.23e15"},
        // Rounding to three digits carries into the exponent.
        {Notation::Scientific, 9.995e15, "1e16"},
        {Notation::Scientific, -1234, "-1.23e3"},
        {Notation::Scientific, std::numeric_limits<double>::quiet_NaN(), "0"},
        {Notation::Scientific, LARGEST, "1.8e308"},
        {Notation::Scientific, std::numeric_limits<double>::infinity(), "1.8e308"},
        {Notation::Engineering, 1000, "1e3"},
        {Notation::Engineering, 12345, "12.3e3"},
        {Notation::Engineering, 123456, "123e3"},
        {Notation::Engineering, 1.23e16, "12.3e15"},
        {Notation::Engineering, 999500, "1e6"},
        {Notation::Engineering, LARGEST, "180e306"},
        {Notation::Long, 1500, "1.5 thousand"},
        {Notation::Long, 2.5e6, "2.5 million"},
        {Notation::Long, 1e12, "1 trillion"},
        {Notation::Long, 1.23e15, "1.23 quadrillion"},
        {Notation::Long, 4.5e33, "4.5 decillion"},
        {Notation::Long, 4.5e36, "4.5 undecillion"},
        {Notation::Long, 4.5e54, "4.5 septendecillion"},
        {Notation::Long, 4.5e72, "4.5 tresvigintillion"},
        {Notation::Long, 4.5e84, "4.5 septemvigintillion"},
        {Notation::Long, 4.5e261, "4.5 sexoctogintillion"},
        {Notation::Long, 4.5e303, "4.5 centillion"},
        {Notation::Long, LARGEST, "179.8 uncentillion"},
        // The game's own form is unchanged, the largest amount included.
        {Notation::Abbreviated, 12345, "12.35K"},
        {Notation::Abbreviated, 1e12, "1T"},
        // Past the table the last unit stays: 297 digits, the first 15 of them significant.
        {Notation::Abbreviated, LARGEST, LARGEST_ABBREVIATED.c_str()},
    };
    for (const Case& c : cases) {
        NumberNotation::Instance().Set(c.notation);
        EXPECT_EQ(ToolMgr::ACNum(c.amount, false, 3), c.text)
            << NumberNotation::Name(c.notation) << " " << c.amount;
    }
}

TEST_F(NumberNotationTest, RoundedTextsFollowTheNotation) {
    NumberNotation::Instance().Set(Notation::Scientific);
    EXPECT_EQ(ToolMgr::ACNumToRound(1500, 3), "1.5e3");
    EXPECT_EQ(ToolMgr::ACNumToRound(999.4, 3), "999");
    NumberNotation::Instance().Set(Notation::Long);
    // The long form rounds the count before the unit to a whole, 1.5 to 2, where the scientific
    // form above keeps 1.5.
    EXPECT_EQ(ToolMgr::ACNumToRound(1500, 3), "2 thousand");
}

TEST_F(NumberNotationTest, TheChoiceIsStoredAndABadStoredNameReadsAbbreviated) {
    const testing::ExpectedErrors expected(
        {"NumberNotation: unknown notation \"roman\"; amounts are abbreviated"});
    EXPECT_EQ(NumberNotation::Instance().Current(), Notation::Abbreviated);
    NumberNotation::Instance().Set(Notation::Engineering);
    EXPECT_EQ(LocalSave::GetString(NumberNotation::SAVE_KEY, ""), "engineering");
    ASSERT_TRUE(LocalSave::Flush());
    // Dropping the singletons forgets the choice in memory, so the next Instance() has to take it
    // from the save; the flush comes first so that the store already holds it.
    SingletonRegistry::ResetForTest();
    LocalSave::Load();
    EXPECT_EQ(NumberNotation::Instance().Current(), Notation::Engineering);

    // Written to the store directly, because Set takes a Notation and so cannot produce an unknown
    // name.
    store_.Commit(std::vector<StoreEntry>{{std::string(NumberNotation::SAVE_KEY), StoreKind::Text, "roman"}});
    SingletonRegistry::ResetForTest();
    LocalSave::Load();
    EXPECT_EQ(NumberNotation::Instance().Current(), Notation::Abbreviated);
    EXPECT_TRUE(log_.Contains("unknown notation \"roman\""));
}

}  // namespace
}  // namespace pawtel
