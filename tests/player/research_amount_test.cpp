#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "player/player_fixture.hpp"
#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using testing::Front;
using testing::PlayerSession;

constexpr const char* ROW = "UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_1/BG/";
constexpr const char* AMOUNT = "UpgradeWindow/Root/BG/tabs/btnAmount";

// An amount as the interface writes it ("1.03K", "12.5M"), back to a number.
double Amount(const std::string& text) {
    size_t used = 0;
    const double number = std::stod(text, &used);
    const std::string suffix = text.substr(used);
    return number * (suffix == "K"   ? 1e3
                     : suffix == "M" ? 1e6
                     : suffix == "B" ? 1e9
                     : suffix == "T" ? 1e12
                                     : 1.0);
}

int Level(PlayerSession& player) {
    return testing::FindById(player.State()["upgrades"], 1)["level"].get<int>();
}

using ResearchAmount = testing::PlayerPathTest<>;

// The research toggle beside the tabs makes every row buy x10 or as many levels as the cash pays:
// the row shows the levels it will reach and their total price, and one tap buys exactly those for
// that price; back at x1 a tap buys one level.
TEST_P(ResearchAmount, TenAndMaxShowTheirLevelsAndTotalAndBuyThemInOneTap) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-research-amount"));
    testing::OpenTheFreeRoom(player);
    EXPECT_EQ(player.Do("cheat gold 2000000000000"), "ok");
    EXPECT_EQ(player.Do("tap MainWindow/Root/Bottom/btnUpgrade"), "ok");
    player.Do("wait 1");
    const std::string row = ROW;
    EXPECT_EQ(player.Do(std::string("text ") + AMOUNT + "/Text"), "\u00d71");
    EXPECT_EQ(player.Do("text " + row + "txtLv"), "Lv 0");

    EXPECT_EQ(player.Do(std::string("tap ") + AMOUNT), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do(std::string("text ") + AMOUNT + "/Text"), "\u00d710");
    EXPECT_EQ(player.Do("text " + row + "txtLv"), "Lv 0 \u2192 10");
    const double tenPrice = Amount(player.Do("text " + row + "btnUpgrade/txtCost"));
    double gold = player.State()["gold"].get<double>();
    EXPECT_EQ(player.Do("tap " + row + "btnUpgrade"), "ok");
    player.Do("frames 2");
    EXPECT_EQ(Level(player), 10);
    const double paid = gold - player.State()["gold"].get<double>();
    EXPECT_NEAR(paid, tenPrice, tenPrice * 0.01) << "the total the row showed";

    // Enough for about ten levels more, not for the top one.
    EXPECT_EQ(player.Do("cheat gold 10000000000000"), "ok");
    EXPECT_EQ(player.Do(std::string("tap ") + AMOUNT), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do(std::string("text ") + AMOUNT + "/Text"), "MAX");
    const std::string reach = player.Do("text " + row + "txtLv");
    ASSERT_EQ(reach.rfind("Lv 10 \u2192 ", 0), 0u) << reach;
    const int top = std::stoi(reach.substr(std::string("Lv 10 \u2192 ").size()));
    EXPECT_GT(top, 10);
    EXPECT_EQ(player.Do("tap " + row + "btnUpgrade"), "ok");
    player.Do("frames 2");
    EXPECT_EQ(Level(player), top);
    const nlohmann::json after = testing::FindById(player.State()["upgrades"], 1);
    EXPECT_GT(after["price"].get<double>(), player.State()["gold"].get<double>())
        << "MAX left too little for one more level";

    EXPECT_EQ(player.Do(std::string("tap ") + AMOUNT), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do(std::string("text ") + AMOUNT + "/Text"), "\u00d71");
    EXPECT_EQ(player.Do("cheat gold 1000000000000000000000"), "ok");
    EXPECT_EQ(player.Do("tap " + row + "btnUpgrade"), "ok");
    player.Do("frames 2");
    EXPECT_EQ(Level(player), top + 1);
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, ResearchAmount, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
