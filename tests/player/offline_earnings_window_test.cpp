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

// Back after ten minutes, the player is offered five minutes of income: the close button takes
// nothing more, the advertisement button pays it twice after the card, Escape closes like the
// close button, and the diamond button refuses without fifty diamonds and leaves the offer open.
TEST_P(OfflineEarnings, TheOfferIsDeclinedDoubledByAnAdvertisementOrRefusedWithoutDiamonds) {
    const std::string offline = OFFLINE;
    const std::string script = testing::OPEN_FIRST_ROOM + "wait 3\n" + AWAY_TEN_MINUTES + "state\ntext " +
                               offline + "missionsBg/txtCount\ntext " + offline +
                               "btnDiamond/txtCount\n"
                               "tap " +
                               offline +
                               "btnDiamond\nframes 2\nstate\ntext MsgTipWindow/Root/imgBG/txtTitle\n"
                               "wait 2\ntap " +
                               offline + "btnClose\nwait 0.5\nstate\n" + AWAY_TEN_MINUTES + "tap " + offline +
                               "btnAD\nwait 0.5\nstate\nwait 4.6\n"
                               "tap AdCardWindow/Root/card/btnClose\nwait 0.5\nstate\n" +
                               AWAY_TEN_MINUTES + "state\nkey escape\nwait 0.5\nstate\n";
    const testing::ScriptOutput printed = Play("player-offline", script);
    ASSERT_EQ(printed.states.size(), 7u);
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), 3u) << ::testing::PrintToString(readings);

    const Json& back = printed.states[0];
    EXPECT_EQ(back["windows"], Json::array({"MainWindow", "TopDataWindow", "OfflineWindow"}));
    const double reward = back["income"].get<double>() * COUNTED_SECONDS;
    ASSERT_GT(reward, 0.0);
    EXPECT_EQ(readings[0], "3.75K") << "five minutes of the first room's 12.5 a second";
    EXPECT_EQ(readings[1], "50") << "the triple's price";

    const Json& refused = printed.states[1];
    EXPECT_EQ(refused["windows"][2], "OfflineWindow") << "the offer stays open";
    EXPECT_EQ(Gold(refused), Gold(back));
    EXPECT_EQ(readings[2], "Not much diamonds");

    const Json& declined = printed.states[2];
    EXPECT_EQ(declined["windows"], BARE_HUD);
    EXPECT_EQ(Gold(declined), Gold(back)) << "closing takes nothing more";

    EXPECT_EQ(printed.states[3]["windows"].back(), "AdCardWindow");
    EXPECT_EQ(printed.states[3]["ads"]["pending"], "Offline");
    const Json& doubled = printed.states[4];
    EXPECT_EQ(doubled["windows"], BARE_HUD) << "the paid offer closes";
    EXPECT_NEAR(Gold(doubled), Gold(declined) + 2 * doubled["income"].get<double>() * COUNTED_SECONDS, 1.0);

    EXPECT_EQ(printed.states[5]["windows"].back(), "OfflineWindow");
    EXPECT_EQ(printed.states[6]["windows"], BARE_HUD) << "Escape closes it";
    EXPECT_EQ(Gold(printed.states[6]), Gold(printed.states[5]));
}

INSTANTIATE_TEST_SUITE_P(Fronts, OfflineEarnings, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

class OfflineTriple : public testing::PlayerFixture {};

// A player who has spun the wheel for a few minutes has the fifty diamonds the triple costs: it
// takes them and pays three times the offer.
TEST_P(OfflineTriple, FiftyDiamondsFromTheWheelBuyTheTripleOffer) {
    std::string script = testing::OPEN_FIRST_ROOM + "tap MainWindow/Root/Top/btnSpin\nwait 0.5\n";
    for (int spin = 0; spin < 20; ++spin) {
        script += testing::SPIN_ONCE;
    }
    script += "tap SpinWindow/Root/BG/btnClose\nwait 0.5\n" + std::string(AWAY_TEN_MINUTES) + "state\ntap " +
              OFFLINE + "btnDiamond\nframes 2\nstate\n";
    const testing::ScriptOutput printed = Play("player-offline-triple", script, "--seed 1");
    ASSERT_EQ(printed.states.size(), 2u);
    const Json& back = printed.states[0];
    EXPECT_EQ(back["windows"].back(), "OfflineWindow");
    ASSERT_GE(back["diamond"].get<double>(), 50.0) << "the wheel paid the diamonds";
    const Json& tripled = printed.states[1];
    EXPECT_EQ(tripled["windows"], BARE_HUD);
    EXPECT_EQ(tripled["diamond"].get<double>(), back["diamond"].get<double>() - 50);
    EXPECT_NEAR(Gold(tripled), Gold(back) + 3 * back["income"].get<double>() * COUNTED_SECONDS, 1.0);
}

// Twenty spins are three minutes of play: the window half would watch them in real time, and the
// same buttons are proven in the window by the test above.
INSTANTIATE_TEST_SUITE_P(Fronts, OfflineTriple, ::testing::Values(Front::Headless), testing::FrontTestName);

}  // namespace
}  // namespace pawtel
