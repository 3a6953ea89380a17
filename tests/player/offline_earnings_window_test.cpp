#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "player/player_fixture.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;

constexpr const char* OFFLINE = "OfflineWindow/Root/BG/";
// Five minutes are the most that count while away, however long the player was gone.
constexpr double COUNTED_SECONDS = 300.0;

// The player leaves for ten minutes and comes back.
constexpr const char* AWAY_TEN_MINUTES = "focus out\nclock +600\nfocus in\nwait 0.5\n";

const Json BARE_HUD = Json::array({"MainWindow", "TopDataWindow"});

double Gold(const Json& state) {
    return state["gold"].get<double>();
}

class OfflineEarnings : public testing::PlayerFixture {};

double OfficeCoin(const Json& state) {
    return state["factories"][0]["coin"].get<double>();
}

// The texts that tell what came in while away and what the bonus pays, in the window's order.
std::string ReadOfferTexts() {
    const std::string offline = OFFLINE;
    std::string reads;
    for (const char* path : {"txtDesc", "txtTime", "txtBonus", "missionsBg/txtCount", "btnAD/Label",
                             "btnDiamond/Label", "btnDiamond/txtCount"}) {
        reads += "text " + offline + path + "\n";
    }
    return reads;
}

// Back after ten minutes, the window says what the rooms already put in the office at the away
// rate (a tenth of five minutes of income), that five of the ten minutes counted, and what each
// bonus button pays. The close button takes nothing more, the advertisement button pays its
// amount after the card, Escape closes like the close button, and the diamond button refuses
// without fifty diamonds and leaves the offer open.
TEST_P(OfflineEarnings, TheWindowTellsTheOfficeMoneyAndTheTimeCountedAndEachButtonPaysItsText) {
    const std::string offline = OFFLINE;
    const std::string script = testing::OPEN_FIRST_ROOM + "wait 3\nstate\n" + AWAY_TEN_MINUTES + "state\n" +
                               ReadOfferTexts() + "tap " + offline +
                               "btnDiamond\nframes 2\nstate\ntext MsgTipWindow/Root/imgBG/txtTitle\n"
                               "wait 2\ntap " +
                               offline + "btnClose\nwait 0.5\nstate\n" + AWAY_TEN_MINUTES + "tap " + offline +
                               "btnAD\nwait 0.5\nstate\nwait 4.6\n"
                               "tap AdCardWindow/Root/card/btnClose\nwait 0.5\nstate\n" +
                               AWAY_TEN_MINUTES + "state\nkey escape\nwait 0.5\nstate\n";
    const testing::ScriptOutput printed = Play("player-offline", script);
    ASSERT_EQ(printed.states.size(), 8u);
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), 9u) << ::testing::PrintToString(readings);

    const Json& back = printed.states[1];
    EXPECT_EQ(back["windows"], Json::array({"MainWindow", "TopDataWindow", "OfflineWindow"}));
    const double reward = back["income"].get<double>() * COUNTED_SECONDS;
    ASSERT_GT(reward, 0.0);
    const double awayRate = 0.1 * reward;
    const double officeGain = OfficeCoin(back) - OfficeCoin(printed.states[0]);
    EXPECT_GE(officeGain, awayRate) << "the away earnings are in the office on return";
    EXPECT_LT(officeGain, awayRate + 0.6 * back["income"].get<double>())
        << "and nothing more than half a second";
    EXPECT_EQ(readings[0], "While you were away, your hotels put 375 in the office at the away rate.");
    EXPECT_EQ(readings[1], "5 min of 10 min away counted");
    EXPECT_EQ(readings[2], "Bonus: the full income of 5 min");
    EXPECT_EQ(readings[3], "3.75K") << "five minutes of the first room's 12.5 a second";
    EXPECT_EQ(readings[4], "Watch ad") << "a reading is one line";
    EXPECT_EQ(readings[5], "x2: +7.5K");
    EXPECT_EQ(readings[6], "x3: +11.25K");
    EXPECT_EQ(readings[7], "50") << "the triple's price";

    const Json& refused = printed.states[2];
    EXPECT_EQ(refused["windows"][2], "OfflineWindow") << "the offer stays open";
    EXPECT_EQ(Gold(refused), Gold(back));
    EXPECT_EQ(readings[8], "Not enough diamonds");

    const Json& declined = printed.states[3];
    EXPECT_EQ(declined["windows"], BARE_HUD);
    EXPECT_EQ(Gold(declined), Gold(back)) << "closing takes nothing more";

    EXPECT_EQ(printed.states[4]["windows"].back(), "AdCardWindow");
    EXPECT_EQ(printed.states[4]["ads"]["pending"], "Offline");
    const Json& doubled = printed.states[5];
    EXPECT_EQ(doubled["windows"], BARE_HUD) << "the paid offer closes";
    EXPECT_NEAR(Gold(doubled), Gold(declined) + 7500.0, 1.0) << "the +7.5K the button promised";

    EXPECT_EQ(printed.states[6]["windows"].back(), "OfflineWindow");
    EXPECT_EQ(printed.states[7]["windows"], BARE_HUD) << "Escape closes it";
    EXPECT_EQ(Gold(printed.states[7]), Gold(printed.states[6]));
}

INSTANTIATE_TEST_SUITE_P(Fronts, OfflineEarnings, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

class OfflineTriple : public testing::PlayerFixture {};

// A player with the fifty diamonds the triple costs takes it: it takes them and pays three times
// the offer.
TEST_P(OfflineTriple, FiftyDiamondsBuyTheTripleOffer) {
    const std::string script = testing::OPEN_FIRST_ROOM + "cheat diamond 50\n" +
                               std::string(AWAY_TEN_MINUTES) + "state\ntext " + OFFLINE +
                               "btnDiamond/Label\ntap " + OFFLINE + "btnDiamond\nframes 2\nstate\n";
    const testing::ScriptOutput printed = Play("player-offline-triple", script, "--seed 1");
    ASSERT_EQ(printed.states.size(), 2u);
    const Json& back = printed.states[0];
    EXPECT_EQ(back["windows"].back(), "OfflineWindow");
    ASSERT_GE(back["diamond"].get<double>(), 50.0);
    const Json& tripled = printed.states[1];
    EXPECT_EQ(tripled["windows"], BARE_HUD);
    EXPECT_EQ(tripled["diamond"].get<double>(), back["diamond"].get<double>() - 50);
    EXPECT_EQ(testing::Readings(printed), std::vector<std::string>{"x3: +11.25K"});
    EXPECT_NEAR(Gold(tripled), Gold(back) + 3 * back["income"].get<double>() * COUNTED_SECONDS, 1.0)
        << "the +11.25K the button promised";
}

INSTANTIATE_TEST_SUITE_P(Fronts, OfflineTriple, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
