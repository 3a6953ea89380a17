#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "player/player_fixture.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;

constexpr int SEGMENTS = 8;
constexpr const char* SEGMENT = "SpinWindow/Root/BG/spinBg/item";
constexpr const char* WHEEL = "SpinWindow/Root/BG/spinBg";
// The half-hour warp: with the first boost it takes all but a few of the diamonds the spins paid.
constexpr const char* TIME_WARP = "ShopWindow/Root/Scroll/groups/TimeWarp/plane/ShopRow_2/BG/";
constexpr const char* BOOST = "ShopWindow/Root/Scroll/groups/Boost/plane/ShopRow_1/BG/";
// The second time warp's buy button, in the middle of the screen where the transient tip shows.
constexpr const char* UNDER_THE_TIP = "ShopWindow/Root/Scroll/groups/TimeWarp/plane/ShopRow_2/BG/btnBuy";

struct Centre {
    double x = 0.0;
    double y = 0.0;
};

Centre CentreOf(const std::string& where) {
    std::istringstream numbers(where);
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    numbers >> x >> y >> width >> height;
    return {x + width / 2.0, y + height / 2.0};
}

// How far the wheel is turned, as drawn: the fifth number `drawn` gives.
double TurnOf(const std::string& drawn) {
    std::istringstream numbers(drawn);
    double value = 0.0;
    for (int i = 0; i < 5; ++i) {
        numbers >> value;
    }
    return value;
}

// The segment the wheel stopped under the pointer: the one whose icon is nearest to it on screen.
int SegmentUnderPointer(const Centre& pointer, const std::vector<std::string>& wheres) {
    int nearest = 0;
    double best = INFINITY;
    for (int i = 0; i < static_cast<int>(wheres.size()); ++i) {
        const Centre c = CentreOf(wheres[i]);
        const double distance = std::hypot(c.x - pointer.x, c.y - pointer.y);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

class SpinAndShop : public testing::PlayerFixture {};

// A spin is paid with an advertisement: the card plays, and the wheel stands still behind it
// however long the player leaves it after the reward; its close starts a full turn during which
// neither close nor spin do anything, and the wheel stops with the prize it paid under the pointer.
// Four more spins and the first mission earn thirty diamonds, which buy a time warp (the cash of
// ten minutes of income) and a boost (income x2) in the shop; then the shop refuses for want of
// diamonds.
TEST_P(SpinAndShop, TheWheelStopsOnThePrizeItPaysAndTheDiamondsBuyEachKindOfShopOffer) {
    std::string script = testing::OPEN_FIRST_ROOM + testing::CLAIM_FIRST_MISSION +
                         "tap MainWindow/Root/Top/btnSpin\nwait 0.5\nstate\n";
    for (int i = 1; i <= SEGMENTS; ++i) {
        script += "text " + std::string(SEGMENT) + std::to_string(i) + "/Text\n";
        script += "image " + std::string(SEGMENT) + std::to_string(i) + "/Image\n";
    }
    const std::string wheel = WHEEL;
    script +=
        "drawn " + wheel +
        "\ntap SpinWindow/Root/BG/btnHire\nwait 0.5\nkey escape\nstate\n"
        "wait 8\ndrawn " +
        wheel + "\ntap AdCardWindow/Root/card/btnClose\nframes 2\nstate\ndrawn " + wheel +
        "\ntap SpinWindow/Root/BG/btnClose\ntap SpinWindow/Root/BG/btnHire\nkey escape\nframes 2\nstate\n"
        "wait 3.1\nstate\ntext SpinWindow/Root/BG/txtPrize\nwhere SpinWindow/Root/BG/pointer\n";
    for (int i = 1; i <= SEGMENTS; ++i) {
        script += "where " + std::string(SEGMENT) + std::to_string(i) + "/Image\n";
    }
    // The wheel's advertisements are capped at three an hour: the last two spins come an hour on.
    script += testing::SPIN_ONCE + testing::SPIN_ONCE + "clock +3600\nwait 0.5\n" + testing::SPIN_ONCE +
              testing::SPIN_ONCE;
    const std::string warp = TIME_WARP;
    const std::string boost = BOOST;
    script +=
        "tap SpinWindow/Root/BG/btnClose\nwait 0.5\n"
        "tap MainWindow/Root/Bottom/btnShop\nwait 0.5\nstate\n"
        "text " +
        warp + "txtCount\ntext " + warp + "bg/txtMul\ntext " + warp +
        "btnBuy/txtCount\n"
        "text " +
        boost + "txtCount\ntext " + boost + "bg/txtMul\ntext " + boost +
        "btnBuy/txtCount\n"
        "tap " +
        warp +
        "btnBuy\nframes 2\nstate\ntext MsgTipWindow/Root/imgBG/txtTitle\n"
        "tap " +
        boost +
        "btnBuy\nframes 2\nstate\ntext MsgTipWindow/Root/imgBG/txtTitle\n"
        "text MainWindow/Root/Top/btnMultiple/txtMultiple\n"
        "tap " +
        boost +
        "btnBuy\nframes 2\nstate\ntext MsgTipWindow/Root/imgBG/txtTitle\n"
        "tap " +
        std::string(UNDER_THE_TIP) + "\nframes 2\nstate\n";
    const testing::ScriptOutput printed = Play("player-spin-shop", script, "--seed 1");
    ASSERT_EQ(printed.states.size(), 10u);
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), 2u * SEGMENTS + 3 + 2 + 2 + SEGMENTS + 6 + 4)
        << ::testing::PrintToString(readings);

    const Json& open = printed.states[0];
    EXPECT_EQ(open["windows"].back(), "SpinWindow");
    EXPECT_EQ(printed.states[1]["windows"].back(), "AdCardWindow") << "the spin plays an advertisement";
    EXPECT_EQ(printed.states[1]["ads"]["pending"], "Spin");
    const size_t turns = 2 * SEGMENTS;
    const double before = TurnOf(readings[turns]);
    EXPECT_EQ(TurnOf(readings[turns + 2]), before) << "the wheel stands still behind the card";
    const Json& turning = printed.states[2];
    EXPECT_EQ(turning["windows"].back(), "SpinWindow");
    EXPECT_NE(TurnOf(readings[turns + 3]), before) << "the card's close starts the turn";
    EXPECT_EQ(printed.states[3]["windows"].back(), "SpinWindow") << "close does nothing while it turns";
    const Json& stopped = printed.states[4];
    EXPECT_EQ(stopped["spin"]["ready"], true);

    const std::string nothing = "refused: the key does nothing now";
    EXPECT_EQ(readings[turns + 1], nothing) << "Escape does not skip the advertisement's card";
    EXPECT_EQ(readings[turns + 4], nothing) << "nor close the wheel while it turns";
    const std::string announced = readings[turns + 5];
    const Centre pointer = CentreOf(readings[turns + 6]);
    const std::vector<std::string> wheres(readings.begin() + turns + 7,
                                          readings.begin() + turns + 7 + SEGMENTS);
    const int prize = SegmentUnderPointer(pointer, wheres);
    const std::string prizeText = readings[2 * prize];
    const std::string prizeIcon = readings[2 * prize + 1];
    SCOPED_TRACE("the wheel stopped on segment " + std::to_string(prize + 1) + ": " + prizeText + " " +
                 prizeIcon);
    const double diamonds = stopped["diamond"].get<double>() - open["diamond"].get<double>();
    const double cash = stopped["gold"].get<double>() - open["gold"].get<double>();
    if (prizeIcon.starts_with("UI/diamond_11")) {
        EXPECT_EQ(diamonds, std::stod(prizeText)) << "a diamond prize pays the diamonds it shows";
        EXPECT_EQ(cash, 0.0);
        EXPECT_EQ(announced, "You won +" + prizeText + " diamonds!");
    } else if (prizeIcon.starts_with("UI/coin_02")) {
        EXPECT_GT(cash, 0.0) << "a cash prize pays cash";
        EXPECT_EQ(diamonds, 0.0);
        EXPECT_EQ(announced, "You won " + prizeText + " cash!");
    } else {
        EXPECT_GT(stopped["boost"].get<double>(), 1.0) << "a boost prize starts its boost";
        EXPECT_TRUE(announced.find("boost for") != std::string::npos) << announced;
    }

    size_t next = turns + 7 + SEGMENTS;
    const Json& shop = printed.states[5];
    EXPECT_EQ(shop["windows"].back(), "ShopWindow");
    ASSERT_GE(shop["diamond"].get<double>(), 26.0) << "the spins and the mission paid for both offers";
    EXPECT_EQ(readings[next + 1], "30 MIN");
    EXPECT_EQ(readings[next + 2], "16");
    EXPECT_EQ(readings[next + 3], "x2 for 30 min");
    EXPECT_EQ(readings[next + 4], "x2");
    EXPECT_EQ(readings[next + 5], "10");
    const std::string warpCash = readings[next];

    const Json& warped = printed.states[6];
    EXPECT_EQ(warped["diamond"].get<double>(), shop["diamond"].get<double>() - 16);
    EXPECT_NEAR(warped["gold"].get<double>(),
                shop["gold"].get<double>() + shop["income"].get<double>() * 1800, 1.0)
        << "a time warp pays thirty minutes of income";
    EXPECT_EQ(readings[next + 6], "You got " + warpCash + " cash!")
        << "the tip names the cash the row showed";

    const Json& boosted = printed.states[7];
    EXPECT_EQ(boosted["diamond"].get<double>(), warped["diamond"].get<double>() - 10);
    EXPECT_EQ(boosted["boost"], 2.0) << "the boost runs at once";
    EXPECT_NEAR(boosted["boosts"][0]["left"].get<double>(), 1800, 1);
    EXPECT_EQ(readings[next + 7], "You got a x2 for 30 min boost!");
    EXPECT_EQ(readings[next + 8], "x2  30:00") << "the HUD shows the multiplier and its time left";

    const Json& refused = printed.states[8];
    ASSERT_LT(boosted["diamond"].get<double>(), 10.0) << "the two offers took the diamonds";
    EXPECT_EQ(refused["diamond"], boosted["diamond"]);
    EXPECT_EQ(readings[next + 9], "Not enough diamonds");
    EXPECT_EQ(readings.back(), "Not enough diamonds") << "the tip does not cover the next offer's button";
    EXPECT_EQ(printed.states[9]["windows"].back(), "MsgTipWindow") << "whose tap is answered by the tip";
}

INSTANTIATE_TEST_SUITE_P(Fronts, SpinAndShop, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

class FreeSpin : public testing::PlayerFixture {};

// The green free button turns the wheel without an advertisement; then it is grey and says when
// the next comes, a tap on it says so too, and four hours on it is free again.
TEST_P(FreeSpin, TheFreeButtonTurnsTheWheelOnceEveryFourHours) {
    const std::string free = "SpinWindow/Root/BG/btnFree";
    const std::string script =
        testing::OPEN_FIRST_ROOM + "tap MainWindow/Root/Top/btnSpin\nwait 0.5\ntext " + free +
        "/Text\nimage " + free + "\ntap " + free + "\nframes 2\nstate\nwait 3.5\ntext " + free +
        "/Text\nimage " + free + "\ntap " + free +
        "\nframes 2\ntext MsgTipWindow/Root/imgBG/txtTitle\nwait 2.5\nclock +14400\nwait 0.5\n"
        "text " +
        free + "/Text\n";
    const testing::ScriptOutput printed = Play("player-free-spin", script, "--seed 1");
    ASSERT_EQ(printed.states.size(), 1u);
    const Json& turning = printed.states[0];
    EXPECT_EQ(turning["windows"].back(), "SpinWindow") << "no advertisement's card";
    EXPECT_GT(turning["spin"]["secondsLeft"].get<double>(), 2.5) << "the wheel turns at once";
    EXPECT_EQ(turning["ads"]["rewardCount"], 0);
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), 6u) << ::testing::PrintToString(readings);
    EXPECT_EQ(readings[0], "FREE SPIN");
    EXPECT_TRUE(readings[1].starts_with("ui/btn_green ")) << readings[1];
    EXPECT_EQ(readings[2], "Free in 4 h 00 min");
    EXPECT_TRUE(readings[3].starts_with("ui/btn_grey ")) << readings[3];
    EXPECT_EQ(readings[4], "The next free spin comes in 4 h 00 min");
    EXPECT_EQ(readings[5], "FREE SPIN") << "four hours on";
}

INSTANTIATE_TEST_SUITE_P(Fronts, FreeSpin, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

class SpinCap : public testing::PlayerFixture {};

// The wheel takes three advertisements an hour: the fourth tap says when the next one comes and
// plays nothing, and an hour on the button plays one again.
TEST_P(SpinCap, TheFourthSpinOfTheHourSaysWhenTheNextOneComes) {
    const std::string script =
        testing::OPEN_FIRST_ROOM + "tap MainWindow/Root/Top/btnSpin\nwait 0.5\n" + testing::SPIN_ONCE +
        testing::SPIN_ONCE + testing::SPIN_ONCE +
        "tap SpinWindow/Root/BG/btnHire\nframes 2\nstate\n"
        "text MsgTipWindow/Root/imgBG/txtTitle\n"
        "wait 2.5\nclock +3600\nwait 0.5\ntap SpinWindow/Root/BG/btnHire\nwait 0.5\nstate\n";
    const testing::ScriptOutput printed = Play("player-spin-cap", script, "--seed 1");
    ASSERT_EQ(printed.states.size(), 2u);
    EXPECT_EQ(printed.states[0]["ads"]["rewardCount"], 3);
    EXPECT_EQ(printed.states[0]["windows"].back(), "MsgTipWindow") << "no advertisement plays";
    EXPECT_EQ(testing::Readings(printed),
              std::vector<std::string>{"Enough ads for now: the next one comes in 1 h 00 min"});
    EXPECT_EQ(printed.states[1]["windows"].back(), "AdCardWindow") << "an hour on the wheel plays one again";
}

INSTANTIATE_TEST_SUITE_P(Fronts, SpinCap, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

class SpinBoostPrize : public testing::PlayerFixture {};

// A boost prize is not started: the wheel says which boost it was and where it waits, and the HUD's
// held-boost button appears with it. (The seed draws a x5 boost on the first spin.)
TEST_P(SpinBoostPrize, TheWheelNamesTheHeldBoostAndTheButtonThatStartsIt) {
    const std::string script = testing::OPEN_FIRST_ROOM + "tap MainWindow/Root/Top/btnSpin\nwait 0.5\n" +
                               testing::SPIN_ONCE +
                               "text SpinWindow/Root/BG/txtPrize\ntap SpinWindow/Root/BG/btnClose\nwait 0.5\n"
                               "state\ntext MainWindow/Root/Top/btnBackpack/txtBackpack\n";
    const testing::ScriptOutput printed = Play("player-spin-boost", script, "--seed 4");
    ASSERT_EQ(printed.states.size(), 1u);
    EXPECT_EQ(
        testing::Readings(printed),
        (std::vector<std::string>{"x5 boost for 10 min added to your boosts. It waits in the orange +x5 "
                                  "button at the top: tap it to start it.",
                                  "+x5 (1)"}));
    EXPECT_EQ(printed.states[0]["boost"], 1.0) << "the boost waits, it is not running";
    EXPECT_EQ(printed.states[0]["boosts"][2]["backpack"], 1);
}

INSTANTIATE_TEST_SUITE_P(Fronts, SpinBoostPrize, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
