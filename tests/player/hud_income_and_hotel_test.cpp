#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "player/player_fixture.hpp"
#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"

namespace pawtel {
namespace {

using testing::Front;
using testing::PlayerSession;

constexpr const char* INCOME = "TopDataWindow/Root/up/BG/Coin/Income";
constexpr const char* HOTEL = "MainWindow/Root/Top/txtHotel";
constexpr const char* BUY_X2_BOOST = "ShopWindow/Root/Scroll/groups/Boost/plane/ShopRow_1/BG/btnBuy";

// Plays the lines of a script prepared for a whole run, one after the other.
void DoEach(PlayerSession& player, const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        player.Do(line);
    }
}

void SwitchLanguage(PlayerSession& player) {
    for (const char* tap : {"tap MainWindow/Root/btnSetting", "tap SettingWindow/Root/BG/Language/btnToggle",
                            "tap SettingWindow/Root/BG/btnClose"}) {
        EXPECT_EQ(player.Do(tap), "ok") << tap;
        player.Do("wait 0.5");
    }
}

using HudIncomeAndHotel = testing::PlayerPathTest<>;

// Under the cash the HUD shows what the hotels earn a second, boosts included, and follows each
// change; the hotel on show is named by its number and world, the next hotel by its own; both
// read in the language chosen.
TEST_P(HudIncomeAndHotel, TheCashShowsTheIncomeAndTheHudNamesTheHotel) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-income-hotel"));
    player.Do("wait 1");
    EXPECT_EQ(player.Do(std::string("text ") + INCOME), "") << "nothing earns yet";
    testing::OpenTheFreeRoom(player);
    EXPECT_NEAR(player.State()["income"].get<double>(), 12.5, 1e-6);
    EXPECT_EQ(player.Do(std::string("text ") + INCOME), "+13/s") << "12.5, rounded half up";
    EXPECT_EQ(player.Do(std::string("text ") + HOTEL), "Hotel 1 · Puppy Park");

    DoEach(player, testing::EARN_FIFTEEN_DIAMONDS);
    EXPECT_EQ(player.Do("tap MainWindow/Root/Bottom/btnShop"), "ok");
    player.Do("wait 0.5");
    EXPECT_EQ(player.Do(std::string("tap ") + BUY_X2_BOOST), "ok");
    player.Do("wait 0.5");
    EXPECT_EQ(player.State()["boost"], 2.0);
    EXPECT_EQ(player.Do(std::string("text ") + INCOME), "+25/s") << "the x2 boost doubles it";
    player.Do("key escape");
    player.Do("wait 0.5");

    EXPECT_EQ(player.Do("key right"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do(std::string("text ") + HOTEL), "Hotel 2 · Puppy Park");
    EXPECT_EQ(player.Do(std::string("text ") + INCOME), "+25/s") << "every hotel of the world counts";
    EXPECT_EQ(player.Do("key left"), "ok");
    player.Do("wait 1");

    SwitchLanguage(player);
    EXPECT_EQ(player.Do(std::string("text ") + HOTEL), "1 号酒店 · 小狗公园");
    EXPECT_EQ(player.Do(std::string("text ") + INCOME), "+25/秒");
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, HudIncomeAndHotel, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
