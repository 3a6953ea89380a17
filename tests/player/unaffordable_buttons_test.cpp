#include <gtest/gtest.h>

#include <string>

#include "player/player_fixture.hpp"
#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"

namespace pawtel {
namespace {

using testing::Front;
using testing::PlayerSession;

constexpr const char* GREY = "ui/btn_short shown 1";
constexpr const char* CHECK_SHOWN = "ui/mark_check shown 1";
constexpr const char* CHECK_HIDDEN = "ui/mark_check hidden 1";
constexpr const char* SHOP_BOOST = "ShopWindow/Root/Scroll/groups/Boost/plane/ShopRow_1/BG/btnBuy";
constexpr const char* CEO_HIRE = "CEOWindow/Root/BG/hire/btnHire";
constexpr const char* CEO_ROW_LEVEL_UP = "CEOWindow/Root/BG/list/Content/CEOViewItem_1/BG/btnUpgrade";
constexpr const char* NO_DIAMONDS = "Not enough diamonds";

using UnaffordableButtons = testing::PlayerPathTest<>;

// A price the wallet cannot pay shows on a grey striped button, which turns back to its colour and
// gains a check mark the moment the wallet can pay, with nothing reopened; a grey button still
// answers a tap with what is missing, and one the wallet pays buys.
TEST_P(UnaffordableButtons, AreGreyUntilTheWalletPaysAndStillSayWhatIsMissing) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-unaffordable-buttons"));
    testing::OpenTheFreeRoom(player);
    player.Do("wait 1");
    const std::string mark = std::string(testing::PANEL_UNLOCK) + "/payMark";
    EXPECT_EQ(player.Do(std::string("image ") + testing::PANEL_UNLOCK), GREY) << "1.6K with no cash";
    EXPECT_EQ(player.Do("image " + mark), CHECK_HIDDEN);
    EXPECT_EQ(player.Do("cheat gold 1596"), "ok") << "the price exactly";
    player.Do("frames 2");
    EXPECT_EQ(player.Do(std::string("image ") + testing::PANEL_UNLOCK), "ui/btn_green shown 1");
    EXPECT_EQ(player.Do("image " + mark), CHECK_SHOWN);

    EXPECT_EQ(player.Do("tap MainWindow/Root/Bottom/btnShop"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do(std::string("image ") + SHOP_BOOST), GREY) << "10 diamonds with none";
    EXPECT_EQ(player.Do(std::string("tap ") + SHOP_BOOST), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do("text MsgTipWindow/Root/imgBG/txtTitle"), NO_DIAMONDS);
    player.Do("wait 2");
    EXPECT_EQ(player.Do("key escape"), "ok");
    player.Do("wait 1");

    EXPECT_EQ(player.Do("tap MainWindow/Root/Top/LeftPanel/CEO/btnCEO"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do(std::string("text ") + CEO_HIRE + "/txtCost"), "Free");
    EXPECT_EQ(player.Do(std::string("image ") + CEO_HIRE), "ui/btn_green shown 1");
    EXPECT_EQ(player.Do(std::string("image ") + CEO_HIRE + "/payMark"), CHECK_SHOWN);
    EXPECT_EQ(player.Do(std::string("tap ") + CEO_HIRE), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do(std::string("image ") + CEO_HIRE), GREY) << "the next costs 20 diamonds, with none";
    EXPECT_EQ(player.Do(std::string("tap ") + CEO_HIRE), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do("text MsgTipWindow/Root/imgBG/txtTitle"), NO_DIAMONDS);
    EXPECT_EQ(player.State()["diamond"], 0);

    // The hired CEO's own row: its level-up is grey for want of diamonds, says so when tapped,
    // and turns green the moment the diamonds pay it.
    player.Do("wait 2");
    EXPECT_EQ(player.Do(std::string("image ") + CEO_ROW_LEVEL_UP), GREY);
    EXPECT_EQ(player.ClickAt(CEO_ROW_LEVEL_UP), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do("text MsgTipWindow/Root/imgBG/txtTitle"), NO_DIAMONDS);
    EXPECT_EQ(player.Do("cheat diamond 1000"), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do(std::string("image ") + CEO_ROW_LEVEL_UP), "ui/btn_green shown 1");
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, UnaffordableButtons, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
