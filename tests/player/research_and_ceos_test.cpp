/*
 * Plays the research window, the upgrades badge and the CEO windows as scripts of player commands,
 * then compares what was printed with what a player should see. A test joins one string of
 * commands and hands it to Play, which gives back the state snapshots; Readings takes from the
 * same output the lines that text, image and where printed. Nothing is checked while the script
 * runs, so the expectations address both lists by position. Adding, removing or moving a command
 * therefore shifts the indices and the asserted counts after it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "player/player_fixture.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;

// The paths end in a slash so that a control's name can be joined straight on. The number in
// UpgradeItem_1 is the row's place in its list, and for the cash rows used here it equals the
// upgrade's id in the state.
constexpr const char* COMMON = "UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_1/BG/";
// A cash row the player cannot pay yet: it offers its level for an advertisement.
// Lean Planning, the research discount: the cheapest row.
constexpr const char* DISCOUNT = "UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_5/BG/";
// At 154.8K this row costs more than the 100000 cash the research script grants, so its price
// button refuses the tap while the free level beside it can be taken.
constexpr const char* COSTLY = "UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_3/BG/";
// The first diamond row has id 101 in the state, not 1, because the rows of both tabs share one
// upgrades array.
constexpr const char* EPIC = "UpgradeWindow/Root/BG/epicList/Content/UpgradeItem_1/BG/";
constexpr const char* CEO = "CEOWindow/Root/BG/list/Content/CEOViewItem_1/BG/";
// Duchess, still to be hired once the first hire has brought Biscuit.
constexpr const char* LOCKED_CEO = "CEOWindow/Root/BG/list/Content/CEOViewItem_2/BG/";
constexpr const char* CEO_DETAIL = "CEOUpgradeWindow/Root/BG/";

// Adds nothing to the shared fixture; it gives these tests the suite name that TEST_P and the
// instantiation at the end must both use.
class ResearchAndCeos : public testing::PlayerFixture {};

// Two rectangles as `where` prints them ("X Y WIDTH HEIGHT"): the first ends before the second begins.
bool LeftOf(const std::string& left, const std::string& right) {
    // The zeros matter when the text is not a rectangle: a failed extraction leaves the width at
    // 0, and the width check below then answers false instead of comparing garbage.
    float leftX = 0, top = 0, leftWidth = 0, rightX = 0;
    std::istringstream(left) >> leftX >> top >> leftWidth;
    std::istringstream(right) >> rightX;
    // Touching edges still count as apart: a left rectangle at 100 with width 80 ends at 180,
    // which passes against a right one starting at 180 and fails against one starting at 179.
    return leftWidth > 0 && leftX + leftWidth <= rightX;
}

// The research window's cash tab buys a row for the price it shows and moves to the next level's;
// its diamond tab, one tap away, lists its own rows and buys one for diamonds; the tabs show which
// is on; a cash row the player cannot pay still shows its price, refuses it, and beside it offers
// its level for an advertisement, marked as one.
TEST_P(ResearchAndCeos, EachResearchTabBuysARowForThePriceItShows) {
    // The constants are plain character pointers, and + cannot join a pointer to a string literal;
    // the std::string copies make pieces such as epic + "txtName" compile.
    const std::string common = COMMON;
    const std::string epic = EPIC;
    const std::string costly = COSTLY;
    // The script buys cash row 1, then diamond row 1, then returns to the cash tab for row 3, with
    // a state after each purchase or attempt so that neighbouring snapshots differ by one action.
    // Row 3's price button is tapped before its free level, while the row is still at level 0. The
    // wait of 5.1 seconds outlasts the advertisement's countdown, which holds back the card's
    // close button; a shorter wait would leave the card open and the level not given.
    const std::string script = testing::OPEN_FIRST_ROOM + testing::EARN_FIFTEEN_DIAMONDS +
                               "cheat gold 100000\n"
                               "tap MainWindow/Root/Bottom/btnUpgrade\nwait 0.5\nstate\n"
                               "text " +
                               common + "txtName\ntext " + common + "txtLv\ntext " + common +
                               "txtDesc\ntext " + common +
                               "btnUpgrade/txtCost\n"
                               "tap " +
                               common +
                               "btnUpgrade\nframes 2\nstate\n"
                               "text " +
                               common + "txtLv\ntext " + common + "bar/txtFill\ntext " + common +
                               "btnUpgrade/txtCost\n"
                               "tap UpgradeWindow/Root/BG/tabs/btnEpic\nframes 2\n"
                               "image UpgradeWindow/Root/BG/tabs/btnEpic/on\n"
                               "image UpgradeWindow/Root/BG/tabs/btnCommon/on\n"
                               "text " +
                               epic + "txtName\ntext " + epic +
                               "btnUpgrade/txtCost\n"
                               "tap " +
                               epic +
                               "btnUpgrade\nframes 2\nstate\n"
                               "text " +
                               epic +
                               "txtLv\n"
                               "tap UpgradeWindow/Root/BG/tabs/btnCommon\nframes 2\n"
                               "image UpgradeWindow/Root/BG/tabs/btnCommon/on\n"
                               "text " +
                               common +
                               "txtLv\n"
                               "image " +
                               costly + "btnFree\ntext " + costly + "btnFree/txtFree\nimage " + costly +
                               "btnFree/adIcon\nimage " + costly + "btnUpgrade\ntext " + costly +
                               "btnUpgrade/txtCost\nwhere " + costly + "btnUpgrade\nwhere " + costly +
                               "btnFree\n"
                               "tap " +
                               costly +
                               "btnUpgrade\nframes 2\nstate\n"
                               "tap " +
                               costly +
                               "btnFree\nwait 5.1\ntap AdCardWindow/Root/card/btnClose\nwait 0.5\n"
                               "state\ntext " +
                               costly + "txtLv\n";
    const testing::ScriptOutput printed = Play("player-research", script, "--seed 1");
    // These counts are asserted, not just expected, because the indexing below would run past the
    // end of a shorter vector.
    ASSERT_EQ(printed.states.size(), 5u);
    const std::vector<std::string> readings = testing::Readings(printed);
    // An accepted tap adds no reading but a refused one does. The script prints 22 values and
    // expects one refusal, which makes 23; a tap refused anywhere else breaks this count before it
    // can shift the later indices.
    ASSERT_EQ(readings.size(), 23u) << ::testing::PrintToString(readings);

    const Json& open = printed.states[0];
    EXPECT_EQ(open["windows"].back(), "UpgradeWindow");
    ASSERT_GE(open["diamond"].get<double>(), 10.0) << "the mission and the spin paid for a diamond row";
    const Json& common1 = testing::FindById(open["upgrades"], 1);
    EXPECT_EQ(readings[0], "Comfy Beds");
    EXPECT_EQ(readings[1], "Lv 0");
    EXPECT_EQ(readings[2], "All floors earn +10% more");
    EXPECT_EQ(readings[3], "1.06K");

    const Json& bought = printed.states[1];
    EXPECT_EQ(testing::FindById(bought["upgrades"], 1)["level"], 1);
    // The label is shortened to 1.06K, so the charge is checked against the exact price in the
    // snapshot taken before the tap. By the second snapshot the row already carries the next
    // level's price. The tolerance absorbs floating-point rounding.
    EXPECT_NEAR(bought["gold"].get<double>(), open["gold"].get<double>() - common1["price"].get<double>(),
                0.01)
        << "the row charges the price it showed";
    EXPECT_EQ(readings[4], "Lv 1");
    EXPECT_EQ(readings[5], "+10%");
    EXPECT_EQ(readings[6], "7.22K") << "and shows the next level's";

    EXPECT_NE(readings[7].find(" shown "), std::string::npos) << "the diamond tab is on";
    EXPECT_NE(readings[8].find(" hidden "), std::string::npos) << "the cash tab is off";
    EXPECT_EQ(readings[9], "Golden Bowls");
    EXPECT_EQ(readings[10], "10");
    const Json& epicBought = printed.states[2];
    EXPECT_EQ(testing::FindById(epicBought["upgrades"], 101)["level"], 1);
    EXPECT_EQ(epicBought["diamond"].get<double>(), open["diamond"].get<double>() - 10);
    EXPECT_EQ(readings[11], "Lv 1");
    EXPECT_NE(readings[12].find(" shown "), std::string::npos) << "back on the cash tab";
    EXPECT_EQ(readings[13], "Lv 1");

    EXPECT_NE(readings[14].find(" shown "), std::string::npos)
        << "a row the cash cannot pay offers a free level";
    EXPECT_EQ(readings[15], "Level +1");
    EXPECT_EQ(readings[16], "icons/video shown 1") << "the free level says it costs an advertisement";
    EXPECT_NE(readings[17].find(" shown "), std::string::npos) << "and the price stays in sight beside it";
    EXPECT_EQ(readings[18], "154.8K");
    // Reading 19 is the price button's rectangle and reading 20 the free level's, in the order the
    // script asks for them, so this holds the price to the left of the offer with no overlap.
    EXPECT_TRUE(LeftOf(readings[19], readings[20])) << readings[19] << " / " << readings[20];
    EXPECT_EQ(readings[21], "refused: " + costly + "btnUpgrade is not interactable");
    const Json& refused = printed.states[3];
    EXPECT_EQ(testing::FindById(refused["upgrades"], 3)["level"], 0)
        << "the price the cash cannot pay buys nothing";
    // Only a tab change and the refused tap lie between the two snapshots, so cash and
    // advertisement count must be identical.
    EXPECT_EQ(refused["gold"], printed.states[2]["gold"]);
    EXPECT_EQ(refused["ads"]["rewardCount"], printed.states[2]["ads"]["rewardCount"])
        << "nor starts an advertisement";
    const Json& free = printed.states[4];
    EXPECT_EQ(testing::FindById(free["upgrades"], 3)["level"], 1) << "the advertisement gives it";
    // The comparison reaches back to the snapshot before the refused tap; the checks above have
    // shown that nothing changed in between.
    EXPECT_EQ(free["gold"], epicBought["gold"]) << "for nothing";
    EXPECT_EQ(free["ads"]["rewardCount"], epicBought["ads"]["rewardCount"].get<int>() + 1);
    EXPECT_EQ(readings[22], "Lv 1");
}

// The HUD's upgrades button carries a badge with the number of research rows the money pays; it
// follows the cash, and buying the one row it counted takes it away.
TEST_P(ResearchAndCeos, TheUpgradesBadgeCountsTheRowsTheMoneyPays) {
    const std::string badge = "MainWindow/Root/Bottom/btnUpgrade/tip";
    // Each cheat sets the cash rather than adding to it, and the frame after it lets the badge
    // catch up. At 400 only the 372 row can be paid. At 1100 the 1.06K row counts as well,
    // although the two together would cost about 1430: the badge counts rows that are payable one
    // at a time, not a basket. The cash then goes back to 400, so that buying the discount leaves
    // 28 and no row within reach.
    const std::string script = testing::OPEN_FIRST_ROOM + "image " + badge +
                               "\n"
                               "cheat gold 400\nframes 1\nimage " +
                               badge + "\ntext " + badge +
                               "/Text\n"
                               "cheat gold 1100\nframes 1\ntext " +
                               badge +
                               "/Text\n"
                               "cheat gold 400\nframes 1\n"
                               "tap MainWindow/Root/Bottom/btnUpgrade\nwait 0.5\n"
                               // The fifth row starts below the list's end: the wheel brings it up.
                               "wheel -2 270 500\nwait 0.5\ntap " +
                               DISCOUNT +
                               "btnUpgrade\nframes 2\nstate\n"
                               "image " +
                               badge + "\n";
    const testing::ScriptOutput printed = Play("player-research-badge", script, "--seed 1");
    const std::vector<std::string> readings = testing::Readings(printed);
    // Five readings also prove that the tap on the fifth row was accepted, since a refusal would
    // have added a sixth.
    ASSERT_EQ(readings.size(), 5u) << ::testing::PrintToString(readings);
    EXPECT_NE(readings[0].find(" hidden "), std::string::npos) << "no cash, nothing to buy";
    EXPECT_NE(readings[1].find(" shown "), std::string::npos) << "372 pays the research discount";
    EXPECT_EQ(readings[2], "1");
    EXPECT_EQ(readings[3], "2") << "1.06K pays the first row too";
    ASSERT_EQ(printed.states.size(), 1u);
    EXPECT_EQ(testing::FindById(printed.states[0]["upgrades"], 5)["level"], 1);
    EXPECT_NE(readings[4].find(" hidden "), std::string::npos) << "the row bought, the rest is out of reach";
}

// The first CEO is hired free from the CEO window and comes out as Biscuit; the next hire then
// costs 20. Her row levels her up for the 10 diamonds it shows; her icon on the HUD opens her own
// window, which shows her at her level, refuses a level it cannot pay, and closes by its button
// and by Escape.
TEST_P(ResearchAndCeos, TheFirstHireIsFreeAndTheHiredCeoLevelsUpInHerRowAndHasHerOwnWindow) {
    const std::string ceo = CEO;
    const std::string detail = CEO_DETAIL;
    const std::string icon = "MainWindow/Root/Top/LeftPanel/CEO/Ceo_1/BtnCeo";
    // The script spends the fifteen diamonds in a fixed order: the hire is free, the first level
    // costs 10, and the 5 left cannot pay the 12 asked in her own window. Moving a purchase would
    // change which tap is refused. The tip's text is read at once, and the wait of 2 seconds after
    // it lets the tip go before the window list is compared. Her window is opened twice so that
    // each way of closing it is tried.
    const std::string script = testing::OPEN_FIRST_ROOM + testing::EARN_FIFTEEN_DIAMONDS +
                               "tap MainWindow/Root/Top/LeftPanel/CEO/btnCEO\nwait 0.5\nstate\n"
                               "text CEOWindow/Root/BG/hire/btnHire/txtCost\ntext " +
                               ceo +
                               "txtLv\n"
                               "image " +
                               ceo +
                               "btnUpgrade\n"
                               "tap CEOWindow/Root/BG/hire/btnHire\nframes 2\nstate\n"
                               "text CEOWindow/Root/BG/hire/btnHire/txtCost\ntext " +
                               ceo + "txtTitle\ntext " + ceo + "txtLv\ntext " + ceo + "txtDesc\ntext " + ceo +
                               "btnUpgrade/txtCost\n"
                               "tap " +
                               ceo +
                               "btnUpgrade\nframes 2\nstate\n"
                               "text " +
                               ceo + "txtLv\ntext " + ceo +
                               "btnUpgrade/txtCost\n"
                               "tap CEOWindow/Root/BG/btnClose\nwait 0.5\n"
                               "image " +
                               icon +
                               "/Image\n"
                               "tap " +
                               icon +
                               "\nwait 0.5\nstate\n"
                               "text " +
                               detail + "txtTitle\ntext " + detail + "txtSkill\ntext " + detail +
                               "txtCost\n"
                               "tap " +
                               detail +
                               "btnUpgrade\nframes 2\nstate\ntext MsgTipWindow/Root/imgBG/txtTitle\nwait 2\n"
                               "tap " +
                               detail +
                               "btnClose\nwait 0.5\nstate\n"
                               "tap " +
                               icon + "\nwait 0.5\nkey escape\nwait 0.5\nstate\n" +
                               "tap MainWindow/Root/Top/LeftPanel/CEO/btnCEO\nwait 0.5\ntext " + LOCKED_CEO +
                               "txtLv\ntext " + LOCKED_CEO + "txtDesc\n";
    const testing::ScriptOutput printed = Play("player-ceos", script, "--seed 1");
    ASSERT_EQ(printed.states.size(), 7u);
    const std::vector<std::string> readings = testing::Readings(printed);
    // The script prints 17 values, but the hired CEO's txtDesc and txtSkill hold two lines each,
    // one per effect, and each line is a reading of its own: hence 19, with pairs at 6 and 7 and
    // at 13 and 14.
    ASSERT_EQ(readings.size(), 19u) << ::testing::PrintToString(readings);

    EXPECT_EQ(printed.states[0]["windows"].back(), "CEOWindow");
    ASSERT_GE(printed.states[0]["diamond"].get<double>(), 10.0)
        << "the mission and the spin paid for a level";
    EXPECT_EQ(readings[0], "Free");
    EXPECT_EQ(readings[1], "When hired (Lv 1)") << "not \"Lv 0\" before she is hired";
    EXPECT_NE(readings[2].find(" hidden "), std::string::npos) << "no level-up before she is hired";

    const Json& hired = printed.states[1];
    EXPECT_EQ(testing::FindById(hired["ceos"], 1)["level"], 1) << "the first hire is always the first CEO";
    EXPECT_EQ(hired["diamond"], printed.states[0]["diamond"]) << "and free";
    EXPECT_EQ(readings[3], "20");
    EXPECT_EQ(readings[4], "Biscuit");
    EXPECT_EQ(readings[5], "Lv 1");
    EXPECT_EQ(readings[6], "Floor earnings +25%");
    EXPECT_EQ(readings[7], "Away earnings time +24 min") << "she also keeps the hotels earning while away";
    EXPECT_EQ(readings[8], "10");

    const Json& levelled = printed.states[2];
    EXPECT_EQ(testing::FindById(levelled["ceos"], 1)["level"], 2);
    EXPECT_EQ(levelled["diamond"].get<double>(), hired["diamond"].get<double>() - 10);
    EXPECT_GT(levelled["income"].get<double>(), hired["income"].get<double>()) << "her skill raises earnings";
    EXPECT_EQ(readings[9], "Lv 2");
    EXPECT_EQ(readings[10], "12");

    EXPECT_EQ(readings[11], "UI/ceo_1 shown 1") << "her icon is on the HUD";
    EXPECT_EQ(printed.states[3]["windows"].back(), "CEOUpgradeWindow");
    EXPECT_EQ(readings[12], "Biscuit");
    EXPECT_EQ(readings[13], "Floor earnings +50%");
    // Both effects grow by the same step per level: 25% and 24 minutes at level 1 become 50% and
    // 48 minutes at level 2.
    EXPECT_EQ(readings[14], "Away earnings time +48 min");
    EXPECT_EQ(readings[15], "12");
    EXPECT_EQ(testing::FindById(printed.states[4]["ceos"], 1)["level"], 2) << "5 diamonds do not pay 12";
    EXPECT_EQ(printed.states[4]["diamond"], levelled["diamond"]);
    EXPECT_EQ(readings[16], "Not enough diamonds");
    // The whole list is compared, so a CEO window or a tip still open would fail here, which a
    // look at the last entry alone might not explain.
    const Json bare = Json::array({"MainWindow", "TopDataWindow"});
    EXPECT_EQ(printed.states[5]["windows"], bare);
    EXPECT_EQ(printed.states[6]["windows"], bare);
    EXPECT_EQ(readings[17], "When hired (Lv 1)");
    EXPECT_EQ(readings[18], "Floors 1-5 upgrade cost -6.25%")
        << "a CEO not hired shows what hiring brings, not +0%";
}

// Every test above runs once per front, six runs in all, and both fronts must meet the same
// expectations.
INSTANTIATE_TEST_SUITE_P(Fronts, ResearchAndCeos, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
