#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"

namespace pawtel {
namespace {

using testing::Front;
using testing::PlayerSession;

constexpr const char* CURRENCY_BAR = "TopDataWindow/Root/up/BG";
constexpr const char* BOTTOM_BAR = "MainWindow/Root/Bottom/Bar";
constexpr const char* COLLECT = "MainWindow/Root/Bottom/btnCollect";
constexpr const char* PANEL = "MainWindow/Root/FloorPanel";
constexpr const char* BOOST_BAR = "MainWindow/Root/Top/btnMultiple";
constexpr const char* BACKPACK = "MainWindow/Root/Top/btnBackpack";

// A window size, with the point in the middle of its hotel where the player drags and turns the
// wheel.
struct WindowSize {
    const char* arguments;
    int middleX;
    int middleY;
};

constexpr WindowSize SIZES[] = {{"--window-size 540x960", 270, 420}, {"--window-size 1280x720", 640, 330}};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Bottom() const { return y + height; }
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.Bottom() && other.y < Bottom();
    }
};

Rect Place(PlayerSession& player, const std::string& path) {
    const std::vector<float> where = player.Where(path);
    EXPECT_EQ(where.size(), 4u) << path;
    return where.size() == 4u ? Rect{where[0], where[1], where[2], where[3]} : Rect{};
}

// The band between the currency bar and the top of the bottom bar with its collect button.
struct Band {
    float top = 0.0f;
    float bottom = 0.0f;
};

Band BandBetweenTheBars(PlayerSession& player) {
    return {Place(player, CURRENCY_BAR).Bottom(),
            std::min(Place(player, BOTTOM_BAR).y, Place(player, COLLECT).y)};
}

std::string Drag(const WindowSize& size, int fromY, int toY) {
    return "drag " + std::to_string(size.middleX) + " " + std::to_string(fromY) + " " +
           std::to_string(size.middleX) + " " + std::to_string(toY);
}

using BetweenTheBars = testing::PlayerPathTest<std::tuple<Front, WindowSize>>;

// The HUD's controls about the hotel view, which the next room's panel never covers.
constexpr const char* HUD_CONTROLS[] = {CURRENCY_BAR,
                                        BOOST_BAR,
                                        "MainWindow/Root/Top/btnSpin",
                                        "MainWindow/Root/Top/LeftPanel/CEO/btnCEO",
                                        "MainWindow/Root/Top/txtHotel",
                                        "MainWindow/Root/btnSetting",
                                        "MainWindow/Root/btnStats",
                                        BOTTOM_BAR,
                                        COLLECT};

// Both window sizes draw half a pixel per interface unit; the panel, 250 units tall, reads from
// 0.8 of its size on.
constexpr float READABLE_PANEL_HEIGHT = 250.0f * 0.8f * 0.5f;

// Zoomed in, the view dragged down a step at a time until the next room hides behind the
// currency bar, then up a step at a time until it sinks behind the bottom bar: in every view the
// room's panel is drawn large enough to read and covers none of the HUD's bars and buttons
// (between the bars on its room, or docked beside the currency bar), or is out of view.
TEST_P(BetweenTheBars, TheNextRoomsPanelReadsAndKeepsOffTheBarsInEveryView) {
    const WindowSize& size = std::get<1>(GetParam());
    PlayerSession player(std::get<0>(GetParam()), testing::FreshDirectory("player-panel-between-bars"),
                         size.arguments);
    testing::OpenTheFreeRoom(player);
    EXPECT_FALSE(player.Shown(BACKPACK)) << "no boost is held, so the panel may rise to the boost bar";
    std::vector<std::string> views = {"wheel 6 " + std::to_string(size.middleX) + " " +
                                      std::to_string(size.middleY)};
    views.insert(views.end(), 10, Drag(size, size.middleY - 60, size.middleY - 20));
    views.insert(views.end(), 24, Drag(size, size.middleY + 20, size.middleY - 20));
    int shown = 0;
    for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE("view " + std::to_string(i) + ": " + views[i]);
        EXPECT_EQ(player.Do(views[i]), "ok");
        player.Do("wait 0.5");
        if (!player.Shown(testing::PANEL_UNLOCK)) {
            continue;
        }
        ++shown;
        const Rect panel = Place(player, PANEL);
        EXPECT_GE(panel.height, READABLE_PANEL_HEIGHT - 0.5f) << "too small to read";
        for (const char* control : HUD_CONTROLS) {
            EXPECT_FALSE(panel.Overlaps(Place(player, control))) << control;
        }
    }
    EXPECT_GT(shown, 10) << "the panel showed in most views";
    player.FinishCleanly();
}

// The warning that saving fails has its place where no control of the HUD is, hidden ones (the
// backpack) included.
TEST_P(BetweenTheBars, TheSaveWarningCoversNoControl) {
    const WindowSize& size = std::get<1>(GetParam());
    PlayerSession player(std::get<0>(GetParam()), testing::FreshDirectory("player-save-warning-place"),
                         size.arguments);
    testing::OpenTheFreeRoom(player);
    const Rect warning = Place(player, "TopDataWindow/Root/saveWarning/Panel");
    for (const char* control :
         {CURRENCY_BAR, "MainWindow/Root/Top/btnSpin", "MainWindow/Root/Top/btnMultiple",
          "MainWindow/Root/Top/btnBackpack", "MainWindow/Root/Top/btnNewFloor",
          "MainWindow/Root/Top/txtHotel", "MainWindow/Root/Top/LeftPanel", "MainWindow/Root/btnSetting",
          "MainWindow/Root/btnStats", "MainWindow/Root/Bottom/btnPre", "MainWindow/Root/Bottom/btnNext",
          "MainWindow/Root/Bottom/btnPortal", "MainWindow/Root/Guide/Goal", BOTTOM_BAR}) {
        EXPECT_FALSE(warning.Overlaps(Place(player, control))) << control;
    }
    player.FinishCleanly();
}

// Buys the shop's boosts of these rows with diamonds, scrolling the list to each row it cannot
// reach yet; each boost runs at once.
void BuyBoosts(PlayerSession& player, const std::vector<int>& rows) {
    EXPECT_EQ(player.Do("tap MainWindow/Root/Bottom/btnShop"), "ok");
    player.Do("wait 1");
    const Rect list = Place(player, "ShopWindow/Root/Scroll");
    const std::string wheel = "wheel -2 " + std::to_string(static_cast<int>(list.x + list.width / 2)) + " " +
                              std::to_string(static_cast<int>(list.y + list.height / 2));
    for (int row : rows) {
        const std::string buy =
            "tap ShopWindow/Root/Scroll/groups/Boost/plane/ShopRow_" + std::to_string(row) + "/BG/btnBuy";
        std::string answer = player.Do(buy);
        for (int scroll = 0; scroll < 8 && answer != "ok"; ++scroll) {
            EXPECT_EQ(player.Do(wheel), "ok");
            player.Do("wait 0.5");
            answer = player.Do(buy);
        }
        EXPECT_EQ(answer, "ok") << buy;
        player.Do("wait 0.5");
    }
    EXPECT_EQ(player.Do("key escape"), "ok");
    player.Do("wait 1");
}

// The boosts window, opened from the boost bar, keeps both bars in view with two kinds running
// and with all nine.
TEST_P(BetweenTheBars, TheBoostsWindowFitsBetweenTheBars) {
    const WindowSize& size = std::get<1>(GetParam());
    PlayerSession player(std::get<0>(GetParam()), testing::FreshDirectory("player-boosts-between-bars"),
                         size.arguments);
    testing::OpenTheFreeRoom(player);
    const Band band = BandBetweenTheBars(player);
    EXPECT_EQ(player.Do("cheat diamond 1000"), "ok");
    for (const std::vector<int>& rows : {std::vector<int>{1, 3}, std::vector<int>{2, 4, 5, 6, 7, 8, 9}}) {
        SCOPED_TRACE("rows bought: " + std::to_string(rows.size()));
        BuyBoosts(player, rows);
        EXPECT_EQ(player.ClickAt(BOOST_BAR), "ok");
        player.Do("wait 1");
        EXPECT_TRUE(player.Shown("BoostWindow/Root/BG/Rows/Row_" + std::to_string(rows.back())));
        const Rect card = Place(player, "BoostWindow/Root/BG");
        EXPECT_GE(card.y, band.top - 0.5f) << "over the currency bar";
        EXPECT_LE(card.Bottom(), band.bottom + 0.5f) << "over the bottom bar";
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 1");
    }
    player.FinishCleanly();
}

// A window the player opens from the HUD: the button, its card, and the card's close button with
// its size in interface units, which tells the scale the card is drawn at.
struct ModalWindow {
    const char* open;
    const char* card;
    const char* close;
    float closeSize;
};

constexpr ModalWindow MODAL_WINDOWS[] = {
    {"MainWindow/Root/Bottom/btnUpgrade", "UpgradeWindow/Root/BG", "UpgradeWindow/Root/BG/btnClose", 110.0f},
    {"MainWindow/Root/Bottom/btnAchievement", "AchievementWindow/Root/BG",
     "AchievementWindow/Root/BG/btnClose", 110.0f},
    {"MainWindow/Root/Top/LeftPanel/CEO/btnCEO", "CEOWindow/Root/BG", "CEOWindow/Root/BG/btnClose", 110.0f},
    {"MainWindow/Root/Bottom/btnMisson", "MissionWindow/Root/BG", "MissionWindow/Root/BG/btnClose", 110.0f},
    {"MainWindow/Root/Bottom/btnShop", "ShopWindow/Root/BG", "ShopWindow/Root/btnClose", 110.0f},
    {"MainWindow/Root/btnSetting", "SettingWindow/Root/BG", "SettingWindow/Root/BG/btnClose", 96.0f},
    {"MainWindow/Root/btnStats", "StatsWindow/Root/BG", "StatsWindow/Root/BG/btnClose", 96.0f},
    {"MainWindow/Root/Top/btnSpin", "SpinWindow/Root/BG", "SpinWindow/Root/BG/btnClose", 110.0f},
};

// Both window sizes draw half a pixel per interface unit; a window reads from 0.8 of its size on.
constexpr float READABLE_WINDOW_PIXELS_PER_UNIT = 0.8f * 0.5f;

// Every window the HUD opens keeps the currency bar and the bottom bar in view, with its card
// wholly between them, and is drawn large enough to read: the tall lists show fewer rows at
// once and the settings and statistics stand in two columns where the screen is short.
TEST_P(BetweenTheBars, EveryWindowFitsBetweenTheBarsLargeEnoughToRead) {
    const WindowSize& size = std::get<1>(GetParam());
    PlayerSession player(std::get<0>(GetParam()), testing::FreshDirectory("player-windows-between-bars"),
                         size.arguments);
    testing::OpenTheFreeRoom(player);
    const Band band = BandBetweenTheBars(player);
    for (const ModalWindow& window : MODAL_WINDOWS) {
        SCOPED_TRACE(window.open);
        // The flying bonus or a tip can pass over the button for a moment; a player taps again.
        std::string opened = player.Do(std::string("tap ") + window.open);
        for (int again = 0; opened != "ok" && again < 3; ++again) {
            player.Do("wait 1");
            opened = player.Do(std::string("tap ") + window.open);
        }
        EXPECT_EQ(opened, "ok");
        player.Do("wait 1");
        const Rect card = Place(player, window.card);
        EXPECT_GE(card.y, band.top - 0.5f) << "over the currency bar";
        EXPECT_LE(card.Bottom(), band.bottom + 0.5f) << "over the bottom bar";
        EXPECT_GE(Place(player, window.close).width,
                  window.closeSize * READABLE_WINDOW_PIXELS_PER_UNIT - 0.5f)
            << "drawn too small to read";
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 1");
    }
    player.FinishCleanly();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Front, WindowSize>>& info) {
    const std::string size = std::get<1>(info.param).middleX == 270 ? "Portrait" : "Landscape";
    return testing::FrontName(std::get<0>(info.param)) + size;
}

INSTANTIATE_TEST_SUITE_P(Fronts, BetweenTheBars,
                         ::testing::Combine(::testing::Values(Front::Headless, Front::Window),
                                            ::testing::ValuesIn(SIZES)),
                         CaseName);

}  // namespace
}  // namespace pawtel
