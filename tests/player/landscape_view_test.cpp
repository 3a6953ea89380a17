#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"

namespace pawtel {
namespace {

using testing::Front;
using testing::PlayerSession;

constexpr const char* PANEL = "MainWindow/Root/FloorPanel";
constexpr const char* CURRENCY_BAR = "TopDataWindow/Root/up/BG";
constexpr const char* BOOST_BAR = "MainWindow/Root/Top/btnMultiple";
// The panel's height in window pixels at the least size it reads at: 250 units at 0.8, half a
// pixel a unit.
constexpr float READABLE_PANEL_HEIGHT = 100.0f;
const std::string ROOM_CLOSE = "tap " + testing::RoomControl("Close");

float Bottom(const std::vector<float>& rect) {
    return rect[1] + rect[3];
}

bool Overlap(const std::vector<float>& a, const std::vector<float>& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < Bottom(b) && b[1] < Bottom(a);
}

using LandscapeView = testing::PlayerPathTest<>;

// In a landscape window the hotel is drawn large enough to reach well out to both sides, and the
// next room's panel keeps off the first room and the top bars at every zoom and after the view
// has gone to the first room and back, drawn no smaller than it reads.
TEST_P(LandscapeView, TheHotelFillsTheWidthAndThePanelCoversNeitherRoomNorBar) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-landscape-view"),
                         "--window-size 1280x720");
    player.Do("wait 1");
    EXPECT_EQ(player.Do("pick 360 500"), "floor 1") << "the hotel reaches past the middle third";
    EXPECT_EQ(player.Do("pick 920 500"), "floor 1");
    testing::OpenTheFreeRoom(player);
    player.Do("wait 1");
    const std::vector<float> bar = player.Where(CURRENCY_BAR);
    const std::vector<float> boostBar = player.Where(BOOST_BAR);
    ASSERT_EQ(bar.size(), 4u);
    ASSERT_EQ(boostBar.size(), 4u);

    const std::vector<std::string> views = {"wait 0.1", "wheel -4 640 400", "wheel 8 640 400", "tapfloor 1"};
    for (const std::string& view : views) {
        SCOPED_TRACE(view);
        EXPECT_EQ(player.Do(view), view == "wait 0.1" ? "" : "ok");
        player.Do("wait 1");
        // The room's close leaves the view on the room (Escape would take it back).
        if (view == "tapfloor 1") {
            EXPECT_EQ(player.Do(ROOM_CLOSE), "ok") << "the room window was open";
            player.Do("wait 1");
        }
        EXPECT_EQ(player.Do("tapfloor 1"), "ok") << "room 1 is not under the panel";
        player.Do("wait 1");
        EXPECT_EQ(player.Do(ROOM_CLOSE), "ok");
        player.Do("wait 1");
        const std::vector<float> panel = player.Where(PANEL);
        ASSERT_EQ(panel.size(), 4u);
        EXPECT_FALSE(Overlap(panel, bar)) << "the panel covers the currency bar";
        EXPECT_FALSE(Overlap(panel, boostBar)) << "the panel covers the boost bar";
        EXPECT_GE(panel[3], READABLE_PANEL_HEIGHT - 0.5f) << "the panel is too small to read";
        EXPECT_TRUE(player.Shown(testing::PANEL_UNLOCK));
    }
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, LandscapeView, ::testing::Values(Front::Headless, Front::Window),
                         [](const auto& info) { return testing::FrontName(info.param); });

// A window with a list, how the player opens it, its card and its list.
struct ListWindow {
    const char* open;
    const char* card;
    const char* list;
};

constexpr ListWindow LIST_WINDOWS[] = {
    {"tap MainWindow/Root/Bottom/btnUpgrade", "UpgradeWindow/Root/BG", "UpgradeWindow/Root/BG/commonList"},
    {"tap MainWindow/Root/Bottom/btnAchievement", "AchievementWindow/Root/BG",
     "AchievementWindow/Root/BG/list"},
    {"tap MainWindow/Root/Bottom/btnShop", "ShopWindow/Root/BG", "ShopWindow/Root/Scroll"},
    {"tap MainWindow/Root/Top/LeftPanel/CEO/btnCEO", "CEOWindow/Root/BG", "CEOWindow/Root/BG/list"},
    {"tap MainWindow/Root/Bottom/btnMisson", "MissionWindow/Root/BG", "MissionWindow/Root/BG/list"},
};

// The card's cream inside, within its frame: the frame takes 16 and 22 of its 240 units at the
// top and the bottom.
constexpr float FRAME_TOP = 16.0f / 240.0f;
constexpr float FRAME_BOTTOM = 22.0f / 240.0f;

using WindowsFit = testing::PlayerPathTest<std::tuple<Front, const char*>>;

// Every window with a list shows its whole card on the screen, and the list ends inside the
// card's frame, so its last row is never cut by the frame or the screen's edge.
TEST_P(WindowsFit, EachListStaysInsideItsCardOnTheScreen) {
    const auto [front, size] = GetParam();
    PlayerSession player(front, testing::FreshDirectory("player-windows-fit"),
                         std::string("--window-size ") + size);
    testing::OpenTheFreeRoom(player);
    EXPECT_EQ(player.Do("cheat gold 1000000000"), "ok");
    const std::vector<float> screen = player.Where("MainWindow/Root");
    ASSERT_EQ(screen.size(), 4u);
    for (const ListWindow& row : LIST_WINDOWS) {
        SCOPED_TRACE(row.open);
        // The flying bonus or a tip can pass over the button for a moment, in the window's real
        // time; a player then taps again. This case is about where the windows sit.
        std::string opened = player.Do(row.open);
        for (int again = 0; opened != "ok" && again < 3; ++again) {
            player.Do("wait 1");
            opened = player.Do(row.open);
        }
        EXPECT_EQ(opened, "ok");
        player.Do("wait 1");
        const std::vector<float> card = player.Where(row.card);
        const std::vector<float> list = player.Where(row.list);
        ASSERT_EQ(card.size(), 4u);
        ASSERT_EQ(list.size(), 4u);
        EXPECT_GE(card[1], 0.0f);
        EXPECT_LE(Bottom(card), screen[3]);
        EXPECT_GE(list[1], card[1] + FRAME_TOP * card[3] - 1.0f);
        EXPECT_LE(Bottom(list), Bottom(card) - FRAME_BOTTOM * card[3] + 1.0f);
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 1");
    }
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(FrontsAndSizes, WindowsFit,
                         ::testing::Combine(::testing::Values(Front::Headless, Front::Window),
                                            ::testing::Values("540x960", "1280x720")),
                         [](const auto& info) {
                             return std::string(testing::FrontName(std::get<0>(info.param))) + "_" +
                                    (std::string(std::get<1>(info.param)) == "540x960" ? "Portrait"
                                                                                       : "Landscape");
                         });

}  // namespace
}  // namespace pawtel
