/*
 * Drives the game's windows through taps on full node paths, then judges the result from the
 * printed model states rather than from the screen. One long script visits the windows in turn and
 * prints a state after each group of actions, so the checks depend on the order of those states.
 * Each state is mostly compared with the one before it. A second, shorter script follows a
 * simulated advertisement from its countdown to the reward.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::FindById;
using testing::ParseScriptOutput;

// Compares each entry of the state's window list with the exact name. The state must hold a
// "windows" array, since reading a missing key of a const JSON object is not allowed.
bool HasWindow(const Json& state, const std::string& name) {
    for (const Json& window : state["windows"]) {
        if (window == name) {
            return true;
        }
    }
    return false;
}

// A new game with its first room open: every window of the progression systems is reached from
// the HUD and its main action is played with a tap; the models tell what each tap did.
const char* const SCRIPT = R"(wait 1
tap MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade
wait 2
key escape
frames 20
cheat gold 1000000
cheat diamond 1000
tap MainWindow/Root/Bottom/btnUpgrade
frames 20
tap UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_1/BG/btnUpgrade
tap UpgradeWindow/Root/BG/tabs/btnEpic
frames 2
tap UpgradeWindow/Root/BG/epicList/Content/UpgradeItem_1/BG/btnUpgrade
tap UpgradeWindow/Root/BG/btnClose
frames 20
tap MainWindow/Root/Top/LeftPanel/CEO/btnCEO
frames 20
tap CEOWindow/Root/BG/hire/btnHire
tap CEOWindow/Root/BG/list/Content/CEOViewItem_1/BG/btnUpgrade
tap CEOWindow/Root/BG/btnClose
frames 20
tap MainWindow/Root/Top/LeftPanel/CEO/Ceo_1/BtnCeo
frames 20
tap CEOUpgradeWindow/Root/BG/btnUpgrade
text CEOUpgradeWindow/Root/BG/txtTitle
tap CEOUpgradeWindow/Root/BG/btnClose
frames 20
state
tap MainWindow/Root/Bottom/btnMisson
frames 20
tap MissionWindow/Root/BG/list/MissionItem_1/BG/btnClaim
frames 60
state
tap MissionWindow/Root/BG/btnClose
frames 20
tap MainWindow/Root/Bottom/btnShop
frames 20
tap ShopWindow/Root/Scroll/groups/TimeWarp/plane/ShopRow_1/BG/btnBuy
tap ShopWindow/Root/Scroll/groups/Boost/plane/ShopRow_1/BG/btnBuy
tap ShopWindow/Root/btnClose
frames 20
state
tap MainWindow/Root/Top/btnSpin
frames 20
tap SpinWindow/Root/BG/btnHire
frames 30
tap SpinWindow/Root/BG/btnClose
state
wait 4
tap SpinWindow/Root/BG/btnClose
frames 20
tap MainWindow/Root/Bottom/btnAchievement
frames 20
text AchievementWindow/Root/BG/list/Content/AchievementItem_1/BG/txtReward
tap AchievementWindow/Root/BG/btnClose
frames 20
upgrade 1 14
frames 5
state
tap RateWindow/Root/BG/btnLater
frames 20
state
wait 130
tip
frames 20
tap TipGuideWindow/Root/BG/btnOK
frames 20
tip
frames 20
wait 3
state
tap TipGiftWindow/Root/BG/btnAD
tap TipGiftWindow/Root/BG/btnOK
wait 1
state
)";

// The states are numbered by their place in the script: 0 after the upgrade and CEO windows, 1
// after the mission claim, 2 after the shop, 3 while the wheel turns, 4 and 5 around the rating
// window, 6 and 7 around the tip gift. Adding a `state` line in the middle shifts every later
// index.
TEST(ProgressionWindowsScript, EveryWindowIsReachedFromTheHudAndPlaysItsMainAction) {
    const auto run = testing::RunHeadless(
        "--seed 3 --ads instant --data-dir " + testing::FreshDirectory("progression-windows"), SCRIPT);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testing::ScriptOutput printed = ParseScriptOutput(run.out);
    ASSERT_EQ(printed.states.size(), 8u) << run.out;
    // Taps must answer "ok", while the two `text` commands answer with the label they read: the
    // CEO's title and the achievement's reward. A tap on a wrong path therefore fails here, before
    // the states are compared.
    for (const std::string& answer : printed.answers) {
        if (answer != "ok") {
            EXPECT_TRUE(answer == "Biscuit" || answer.rfind("Reward: +", 0) == 0) << answer;
        }
    }

    const Json& bought = printed.states[0];
    EXPECT_EQ(FindById(bought["upgrades"], 1)["level"], 1) << run.out;
    EXPECT_LT(bought["gold"].get<double>(), 1000000.0);
    const Json& firstCeo = FindById(bought["ceos"], 1);
    EXPECT_EQ(firstCeo["level"], 3) << "hired free, then a level in each CEO window";
    // With each window closed again, just the two standing ones remain; a leftover window would
    // show up as an extra entry.
    EXPECT_EQ(bought["windows"], Json::array({"MainWindow", "TopDataWindow"}));

    const Json& claimed = printed.states[1];
    EXPECT_GT(claimed["diamond"].get<double>(), bought["diamond"].get<double>()) << "the claim pays diamonds";
    EXPECT_NE(FindById(claimed["missions"], 0, "slot")["id"], 1) << "slot 0 holds its next mission";

    const Json& shopped = printed.states[2];
    EXPECT_LT(shopped["diamond"].get<double>(), claimed["diamond"].get<double>());
    // The purchase is recognised by time left on any boost, so the check does not depend on which
    // boost the first shop row sells.
    bool running = false;
    for (const Json& boost : shopped["boosts"]) {
        running = running || boost["left"].get<double>() > 0.0;
    }
    EXPECT_TRUE(running) << "the boost bought runs at once";

    const Json& turning = printed.states[3];
    // The first tap on the close button still answers "ok", so the window list is what shows that
    // the tap had no effect. The script waits 4 seconds and taps again before it moves on.
    EXPECT_TRUE(HasWindow(turning, "SpinWindow")) << "closing is ignored while the wheel turns";
    EXPECT_GT(turning["spin"]["secondsLeft"].get<double>(), 0.0);
    EXPECT_NE(turning["gold"], shopped["gold"]) << "the reward is credited before the turn";

    // Floor 1 opens at level 1, and the script's `upgrade 1 14` takes it to 1 + 14 = 15.
    EXPECT_TRUE(HasWindow(printed.states[4], "RateWindow")) << "floor 1 reached level 15 with floor 2 locked";
    EXPECT_FALSE(HasWindow(printed.states[5], "RateWindow"));
    EXPECT_EQ(printed.states[5]["rating"]["answer"], "Later") << printed.states[5]["rating"];

    const Json& gift = printed.states[6];
    ASSERT_TRUE(HasWindow(gift, "TipGiftWindow")) << gift["windows"];
    const double reward = gift["tip"]["reward"];
    const Json& paid = printed.states[7];
    EXPECT_FALSE(HasWindow(paid, "TipGiftWindow"));
    // The difference must equal the reward exactly, so a second payment, or any other cash
    // credited during the script's `wait 1`, would fail this check.
    EXPECT_EQ(paid["gold"].get<double>() - gift["gold"].get<double>(), reward)
        << "the plain button paid; the advertisement asked for before it pays nothing more";
    EXPECT_EQ(paid["tip"], nullptr);
}

// Under simulated advertisements the card covers the screen on the top layer, counts down, then
// offers its close button, which ends the advertisement.
TEST(ProgressionWindowsScript, TheAdvertisementCardCountsDownThenClosesOnItsButton) {
    // Instant mode would pay without showing a card, so this run asks for simulated
    // advertisements. The card is tapped twice: about 10 frames after it was asked for, and again
    // after a 6 second wait, which outlasts the 5 second countdown.
    const auto run = testing::RunHeadless(
        "--seed 5 --ads simulated --data-dir " + testing::FreshDirectory("progression-ad-card"),
        "wait 1\ntap MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade\nwait 4\nkey escape\nframes 20\n"
        "tap MainWindow/Root/Top/btnSpin\nframes 20\ntap SpinWindow/Root/BG/btnHire\nframes 10\n"
        "text AdCardWindow/Root/card/txtCountdown\ntap AdCardWindow/Root/card/btnClose\nstate\n"
        "wait 6\ntap AdCardWindow/Root/card/btnClose\nframes 10\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testing::ScriptOutput printed = ParseScriptOutput(run.out);
    ASSERT_EQ(printed.states.size(), 2u) << run.out;
    // The seven answers are, in order, the unlock tap, the escape key, the spin button, the
    // wheel's button, the countdown text and the two taps on the card's close button. The indices
    // 4, 5 and 6 below rely on that order.
    ASSERT_EQ(printed.answers.size(), 7u) << run.out;
    EXPECT_EQ(printed.answers[4], "5") << "the countdown in whole seconds";
    EXPECT_NE(printed.answers[5], "ok") << "no close button before the countdown ends";
    EXPECT_TRUE(HasWindow(printed.states[0], "AdCardWindow"));
    EXPECT_EQ(printed.answers[6], "ok");
    EXPECT_FALSE(HasWindow(printed.states[1], "AdCardWindow"));
    EXPECT_GT(printed.states[1]["spin"]["secondsLeft"].get<double>(), 0.0) << "the reward turns the wheel";
}

}  // namespace
}  // namespace pawtel
