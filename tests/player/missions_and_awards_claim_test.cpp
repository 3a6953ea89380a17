/*
 * Plays each claim as one whole script and checks its printed output afterwards. The state lines
 * give JSON snapshots from before and after the claim, and the text and image lines give a list of
 * readings in the order they were asked for. The checks pick both out by index, so a line added to
 * or moved within a script shifts the numbers used below it. Both tests open the first room before
 * anything else and run once for each front.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "player/player_fixture.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;

// Adds nothing to the shared fixture, but gives these tests a suite name of their own to be
// instantiated under.
class MissionsAndAwards : public testing::PlayerFixture {};

// Ends in a slash so that a child's name can be added directly. The tests copy it into a
// std::string first, because two C strings cannot be joined with a plus.
constexpr const char* MISSION = "MissionWindow/Root/BG/list/MissionItem_1/BG/";
constexpr const char* AWARD = "AchievementWindow/Root/BG/list/Content/AchievementItem_1/BG/";
// A complete script line with its newline, which Repeat relies on to keep the taps apart.
constexpr const char* ROOM_UPGRADE = "tap RoomUpgradeWindow/Root/bgfade/BG/btn/btnUpgrade\n";

// Adds no separator of its own, and gives an empty string for a count of zero or less.
std::string Repeat(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) {
        lines += line;
    }
    return lines;
}

// The first mission (open your first hotel) is done as soon as the free room opens: the HUD's
// badge counts it, the window shows it with its reward, and its claim pays the diamonds shown,
// hides the badge and puts a new mission in the slot.
TEST_P(MissionsAndAwards, ADoneMissionIsClaimedInItsWindowForTheDiamondsItShows) {
    const std::string mission = MISSION;
    // The row is read before the claim and its description again after it, because the same path
    // shows a different mission once the slot has been refilled.
    const std::string script = testing::OPEN_FIRST_ROOM +
                               "image MainWindow/Root/Bottom/btnMisson/tip\n"
                               "text MainWindow/Root/Bottom/btnMisson/tip/Text\n"
                               "tap MainWindow/Root/Bottom/btnMisson\nwait 0.5\nstate\n"
                               "text " +
                               mission + "txtDesc\ntext " + mission + "bar/txtProgress\ntext " + mission +
                               "reward/txtReward\ntap " + mission +
                               "btnClaim\nwait 1.5\nstate\n"
                               "text " +
                               mission +
                               "txtDesc\n"
                               "text TopDataWindow/Root/up/BG/Diamond/Text\n"
                               "image MainWindow/Root/Bottom/btnMisson/tip\n";
    const testing::ScriptOutput printed = Play("player-mission-claim", script);
    // The sizes are asserted before any indexing, so a script that stopped early fails here with
    // its readings printed.
    ASSERT_EQ(printed.states.size(), 2u);
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), 8u) << ::testing::PrintToString(readings);
    // Cutting from the first space drops what comes before it and leaves the visibility and the
    // value after it to be compared.
    EXPECT_EQ(readings[0].substr(readings[0].find(' ')), " shown 1") << "the badge shows a claim waits";
    EXPECT_EQ(readings[1], "1");
    EXPECT_EQ(readings[2], "Open your first hotel");
    EXPECT_EQ(readings[3], "1/1");
    EXPECT_EQ(readings[4], "5");

    const Json& before = printed.states[0];
    EXPECT_EQ(before["windows"].back(), "MissionWindow");
    EXPECT_EQ(before["missions"][0]["done"], true);
    // Starting from zero makes the 5 found after the claim the reward alone.
    EXPECT_EQ(before["diamond"], 0);

    const Json& after = printed.states[1];
    EXPECT_EQ(after["diamond"], 5) << "the claim pays the reward the row showed";
    // The new mission is told by its id and by a description that has changed and is not empty, so
    // the test does not depend on which mission comes next.
    EXPECT_NE(after["missions"][0]["id"], 1) << "the slot takes a new mission at once";
    EXPECT_EQ(after["missions"][0]["done"], false);
    EXPECT_EQ(after["hud"]["missionBadge"], 0);
    EXPECT_NE(readings[5], "Open your first hotel") << "the row shows the new mission";
    EXPECT_FALSE(readings[5].empty());
    // The bar's text is checked as well as the state, since the amount could be right in one and
    // stale in the other.
    EXPECT_EQ(readings[6], "5") << "the currency bar shows the diamonds";
    EXPECT_EQ(readings[7].substr(readings[7].find(' ')), " hidden 1") << "no claim waits any more";
}

// Ten furnishings (the first room to level 25, and the second room) make the first award
// claimable: the HUD's badge shows it, its row reads 10/10, and its claim raises every room's
// earnings by the profit the row names and shows the reward panel, whose OK hides it.
TEST_P(MissionsAndAwards, TenFurnishingsMakeTheFirstAwardClaimableAndItsClaimRaisesEarnings) {
    const std::string award = AWARD;
    // The upgrades are split 14 and 10, 24 taps in all, because the rating window comes up between
    // them and has to be dismissed first. The new floor's window and the ad card are closed in the
    // same way before the award button is tapped. The state after the claim is taken two frames
    // later, with the reward panel still open.
    const std::string script = testing::OPEN_FIRST_ROOM + "cheat gold 1000000000000\ntapfloor 1\nwait 1\n" +
                               Repeat(ROOM_UPGRADE, 14) + "wait 1\ntap RateWindow/Root/BG/btnNo\nwait 0.5\n" +
                               Repeat(ROOM_UPGRADE, 10) +
                               "tap RoomUpgradeWindow/Root/bgfade/BG/Close\nwait 1\n"
                               "tap MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade\nwait 2\n"
                               "tap NewFloorWindow/Root/btnOK\nwait 6\n"
                               "tap AdCardWindow/Root/card/btnClose\nwait 0.5\n"
                               "image MainWindow/Root/Bottom/btnAchievement/tip\n"
                               "text MainWindow/Root/Bottom/btnAchievement/tip/Text\n"
                               "tap MainWindow/Root/Bottom/btnAchievement\nwait 0.5\nstate\n"
                               "text " +
                               award + "txtDesc\ntext " + award + "txtReward\ntext " + award +
                               "bar/txtProgress\n"
                               "tap " +
                               award +
                               "btnClaim\nframes 2\nstate\n"
                               "image AchievementWindow/Root/rewardPanel/BG\n"
                               "text AchievementWindow/Root/rewardPanel/BG/txtReward\n"
                               "image " +
                               award +
                               "btnClaim\n"
                               "image MainWindow/Root/Bottom/btnAchievement/tip\n"
                               "tap AchievementWindow/Root/rewardPanel/BG/btnOK\nwait 0.5\n"
                               "image AchievementWindow/Root/rewardPanel/BG\n";
    const testing::ScriptOutput printed = Play("player-award-claim", script);
    ASSERT_EQ(printed.states.size(), 2u);
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), 10u) << ::testing::PrintToString(readings);
    // The spaces on both sides match the word as a separate field and not as part of a path.
    EXPECT_NE(readings[0].find(" shown "), std::string::npos) << "the badge shows a claim waits";
    EXPECT_EQ(readings[1], "1");
    EXPECT_EQ(readings[2], "Add 10 new furnishings");
    EXPECT_EQ(readings[3], "Reward: +25% profit in Puppy Park");
    EXPECT_EQ(readings[4], "10/10");

    const Json& before = printed.states[0];
    EXPECT_EQ(before["windows"].back(), "AchievementWindow");
    EXPECT_EQ(before["achievements"][0]["claimable"], true);
    const Json& after = printed.states[1];
    EXPECT_EQ(after["achievements"][0]["state"], "Complete");
    EXPECT_EQ(after["hud"]["achievementBadge"], 0);
    // All the upgrades come before the first snapshot, so the claim accounts for the difference:
    // an income of 100 must become 125, within 0.01.
    EXPECT_NEAR(after["income"].get<double>(), before["income"].get<double>() * 1.25, 0.01)
        << "every room earns the 1.25 the row named";

    EXPECT_NE(readings[5].find(" shown "), std::string::npos) << "the reward panel opens";
    EXPECT_EQ(readings[6], "Reward: +25% profit in Puppy Park");
    // This and the badge are read while the reward panel is still up, so they show the effect of
    // the claim and not of OK.
    EXPECT_NE(readings[7].find(" hidden "), std::string::npos) << "a claimed award has no claim button";
    EXPECT_NE(readings[8].find(" hidden "), std::string::npos) << "and the badge goes";
    // The same path as reading 5, asked for again after OK, so the pair shows the panel opening
    // and then closing.
    EXPECT_NE(readings[9].find(" hidden "), std::string::npos) << "OK hides the reward panel";
}

// The fixture's tests take the front as their parameter, and FrontTestName turns it into the end
// of each test's name.
INSTANTIATE_TEST_SUITE_P(Fronts, MissionsAndAwards, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
