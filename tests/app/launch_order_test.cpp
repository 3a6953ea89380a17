/*
 * Checks that the wired game uses the very lists of start-up and frame steps that tests pick from,
 * and that picking by name keeps the list's order. Three small rows that only note their own name
 * stand in for real steps, so the order of a run can be read back from a shared vector. Unknown
 * names must end the process with a message naming them.
 */
#include "app/launch_order.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/game_wiring.hpp"
#include "support/game_reset.hpp"

namespace pawtel {
namespace {

// The rows append here and nothing else empties it, so a case must clear it before it runs. It
// sits at namespace scope because the rows' lambdas capture nothing.
std::vector<std::string> ran;

constexpr StartUpRow ROWS[] = {
    {"First", [] { ran.emplace_back("First"); }},
    {"Second", [] { ran.emplace_back("Second"); }},
    {"Third", [] { ran.emplace_back("Third"); }},
};

// The set drops repeats, so its size falls below the list's as soon as two rows share a name.
template <class Row>
std::set<std::string_view> DistinctNames(std::span<const Row> rows) {
    std::set<std::string_view> names;
    for (const Row& row : rows) {
        names.insert(row.name);
    }
    return names;
}

// The fixtures and benchmarks choose their rows from these lists, so both run the game's order.
TEST(LaunchOrderTest, TheWiredGameRunsTheListsTheFixturesChooseFrom) {
    WireGame();
    // Equal addresses and sizes show that the hooks view the same array; a copy with equal rows
    // would fail.
    EXPECT_EQ(LaunchHooks::StartUp().data(), LaunchOrder::StartUpList().data());
    EXPECT_EQ(LaunchHooks::StartUp().size(), LaunchOrder::StartUpList().size());
    EXPECT_EQ(LaunchHooks::Frame().data(), LaunchOrder::FrameOrder().data());
    EXPECT_EQ(LaunchHooks::Frame().size(), LaunchOrder::FrameOrder().size());
    testing::ResetGameForTest();
}

// Rows are chosen by name, so a shared name would make a choice ambiguous.
TEST(LaunchOrderTest, EachRowHasANameOfItsOwn) {
    EXPECT_EQ(DistinctNames(LaunchOrder::StartUpList()).size(), LaunchOrder::StartUpList().size());
    EXPECT_EQ(DistinctNames(LaunchOrder::FrameOrder()).size(), LaunchOrder::FrameOrder().size());
}

TEST(LaunchOrderTest, ChosenRowsRunInTheListsOrderWhateverTheOrderGiven) {
    struct Case {
        std::initializer_list<std::string_view> chosen;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"Third", "First"}, {"First", "Third"}},
        {{"Second"}, {"Second"}},
        {{"Third", "Second", "First"}, {"First", "Second", "Third"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        ran.clear();
        LaunchOrder::RunChosen(ROWS, c.chosen);
        EXPECT_EQ(ran, c.expected);
    }
}

TEST(LaunchOrderDeathTest, ANameTheListDoesNotHoldIsAWiringFaultByName) {
    // The death check runs the call in a child process, so "First" never reaches this process's
    // vector.
    EXPECT_DEATH(LaunchOrder::RunChosen(ROWS, {"First", "Fourth"}),
                 "LaunchOrder: the start-up step Fourth was never installed");
    EXPECT_DEATH(LaunchOrder::RunFrameSteps({"NoSuchStep"}), "LaunchOrder: the frame step NoSuchStep");
}

}  // namespace
}  // namespace pawtel
