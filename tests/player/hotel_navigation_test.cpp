#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "scene/camera_view_mgr.hpp"
#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;
using testing::PlayerSession;

constexpr const char* BOTTOM = "MainWindow/Root/Bottom/";
constexpr const char* CARD = "NewWorldWindow/Root/TopBG/";
// Long enough for the porter to bring the first coins to the office.
constexpr int LONGEST_WAIT_SECONDS = 30;

std::string Bottom(const std::string& control) {
    return std::string(BOTTOM) + control;
}

std::string Card(const std::string& control) {
    return std::string(CARD) + control;
}

float CenterY(const std::vector<float>& rect) {
    return rect.size() == 4 ? rect[1] + rect[3] / 2.0f : -1.0f;
}

double FactoryCoin(PlayerSession& player) {
    Json state = player.State();
    return testing::FindById(state["factories"], state["factory"].get<int>())["coin"];
}

// The player taps the first room and closes its window again: the hotel on screen takes taps.
void ExpectTheFirstRoomOpensItsWindow(PlayerSession& player) {
    EXPECT_EQ(player.Do("tapfloor 1"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.State()["windows"].back(), "RoomUpgradeWindow");
    EXPECT_EQ(player.Do("text " + testing::RoomControl("productLineUI/level")), "Lv 1");
    EXPECT_EQ(player.Do("tap " + testing::RoomControl("Close")), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.State()["windows"], Json::array({"MainWindow", "TopDataWindow"}));
}

using HotelNavigation = testing::PlayerPathTest<>;

// What the hotel has earned comes into the wallet by the collect button or by Space, and the
// counter on the button goes back to nothing.
TEST_P(HotelNavigation, TheCollectButtonAndSpaceBringTheEarningsIntoTheWallet) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-collect"));
    testing::OpenTheFreeRoom(player);
    for (const char* collect : {"tap MainWindow/Root/Bottom/btnCollect", "key space"}) {
        for (int waited = 0; waited < LONGEST_WAIT_SECONDS && FactoryCoin(player) <= 0.0; ++waited) {
            player.Do("wait 1");
        }
        const double coin = FactoryCoin(player);
        const double gold = player.State()["gold"];
        ASSERT_GT(coin, 0.0) << "nothing to collect before " << collect;
        EXPECT_NE(player.Do("text " + Bottom("btnCollect/txtGold")), "0");
        EXPECT_EQ(player.Do(collect), "ok");
        EXPECT_DOUBLE_EQ(player.State()["gold"].get<double>(), gold + coin) << collect;
        EXPECT_EQ(FactoryCoin(player), 0.0) << collect;
        EXPECT_EQ(player.Do("text " + Bottom("btnCollect/txtGold")), "0") << collect;
    }
    player.FinishCleanly();
}

// Once the first hotel is open the next one is a slide away, by the Right key or the next
// button, and the first comes back by Left or the previous button; where there is no hotel
// further, the arrow is hidden and its key does nothing. The second hotel opens with its own
// first room and then leads on to the world's last, past which only the portal goes.
TEST_P(HotelNavigation, TheArrowsAndTheirKeysGoToTheNextHotelAndBack) {
    struct Step {
        const char* input;
        const char* answer;
        int factory;
    };
    const Step steps[] = {
        {"key left", "refused: the key does nothing now", 1},  {"key right", "ok", 2},
        {"key right", "refused: the key does nothing now", 2}, {"key left", "ok", 1},
        {"tap MainWindow/Root/Bottom/btnNext", "ok", 2},       {"tap MainWindow/Root/Bottom/btnPre", "ok", 1},
    };
    PlayerSession player(GetParam(), testing::FreshDirectory("player-hotels"));
    testing::OpenTheFreeRoom(player);
    for (const Step& step : steps) {
        EXPECT_EQ(player.Do(step.input), step.answer) << step.input;
        player.Do("wait 1");
        Json state = player.State();
        EXPECT_EQ(state["factory"], step.factory) << step.input;
        EXPECT_EQ(state["floors"][0]["id"], 10 * (step.factory - 1) + 1)
            << "the rooms of hotel " << step.factory;
        // The first hotel is open, so one may go on; the second's first room is still to buy,
        // so from there the way goes only back.
        EXPECT_EQ(player.Shown(Bottom("btnPre")), step.factory == 2) << step.input;
        EXPECT_EQ(player.Shown(Bottom("btnNext")), step.factory == 1) << step.input;
        EXPECT_EQ(state["hud"]["floorPanel"], step.factory == 1 ? 2 : 11) << "the next room to buy";
    }
    ExpectTheFirstRoomOpensItsWindow(player);

    // The second hotel opens with its first room, built for nine minutes unless an advertisement
    // ends it, which opens it at once; its card shows that hotel's own first room.
    EXPECT_EQ(player.Do("key right"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do(std::string("text ") + testing::PANEL_UNLOCK + "/Text"), "9.55B");
    EXPECT_EQ(player.Do("cheat gold 9552694195"), "ok");
    EXPECT_EQ(player.Do(std::string("tap ") + testing::PANEL_UNLOCK), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do(std::string("text ") + testing::PANEL_PENDING + "percentBase/TextTime"), "0:09:00");
    EXPECT_EQ(player.Do(std::string("tap ") + testing::PANEL_PENDING + "btnSkip"), "ok");
    player.Do("wait 5");
    EXPECT_EQ(player.Do(std::string("tap ") + testing::AD_CLOSE), "ok");
    player.Do("wait 1");
    Json state = player.State();
    EXPECT_EQ(testing::FindById(state["floors"], 11)["state"], "Unlock");
    EXPECT_DOUBLE_EQ(state["gold"].get<double>(), 0.0) << "a skipped first room pays no second price";
    EXPECT_EQ(state["windows"].back(), "NewFloorWindow");
    EXPECT_EQ(player.Do("image NewFloorWindow/Root/Model/room1"), "UI/11 shown 1");
    EXPECT_EQ(player.Do(std::string("tap ") + testing::CARD_OK), "ok");
    player.Do("wait 1");
    EXPECT_TRUE(player.Shown(Bottom("btnNext"))) << "the open second hotel leads on";

    // The third hotel is the world's last: no arrow leads further, the portal does.
    EXPECT_EQ(player.Do("tap " + Bottom("btnNext")), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.State()["factory"], 3);
    EXPECT_FALSE(player.Shown(Bottom("btnNext")));
    EXPECT_TRUE(player.Shown(Bottom("btnPortal")));
    EXPECT_EQ(player.Do("key right"), "refused: the key does nothing now");

    player.FinishCleanly();
}

// The portal shows the new world card: none of the world's three hotels is complete, so the
// enter button does nothing. However the card is closed (its button, Escape, a click outside
// it), the player is back in the hotel they
// came from, drawn again, and its rooms take taps.
TEST_P(HotelNavigation, ThePortalsCardClosesBackIntoAUsableHotel) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-portal"));
    testing::OpenTheFreeRoom(player);
    for (const char* close : {"tap NewWorldWindow/Root/TopBG/btnClose", "key escape", "click 270 900"}) {
        EXPECT_EQ(player.Do("tap " + Bottom("btnPortal")), "ok");
        player.Do("wait 1");
        Json state = player.State();
        EXPECT_EQ(state["windows"].back(), "NewWorldWindow");
        EXPECT_TRUE(state["portal"].get<bool>());
        EXPECT_EQ(player.Do("text " + Card("Text")), "COMPLETE 3 HOTELS\nTO ENTER\nSEASIDE KENNELS!");
        for (int mark = 1; mark <= 3; ++mark) {
            EXPECT_FALSE(player.Shown(Card("point/pointBg_" + std::to_string(mark) + "/yes")))
                << "hotel " << mark;
        }
        EXPECT_TRUE(player.Shown(Card("btnEnter/unactive")));
        EXPECT_EQ(player.Do("pick 270 900"), "NewWorldWindow/EmptyClose") << "below the card, outside it";
        EXPECT_EQ(player.Do("tap " + Card("btnEnter")),
                  "refused: NewWorldWindow/Root/TopBG/btnEnter is not interactable");
        EXPECT_EQ(player.Do("click 270 " + std::to_string(CenterY(player.Where(Card("btnEnter"))))), "ok")
            << "a click on it all the same";
        player.Do("wait 1");
        state = player.State();
        EXPECT_EQ(state["world"], 100) << "no world is entered before its hotels are complete";
        EXPECT_EQ(state["windows"].back(), "NewWorldWindow");

        EXPECT_EQ(player.Do(close), "ok");
        player.Do("wait 1");
        state = player.State();
        EXPECT_FALSE(state["portal"].get<bool>()) << close;
        EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow"})) << close;
        EXPECT_FALSE(player.Shown(Bottom("btnPre"))) << "the first hotel has none before it";
        // A drag pans the hotel again, and a drag back brings the first room back in view.
        const double height = state["camera"]["y"];
        EXPECT_EQ(player.Do("drag 270 500 270 300"), "ok");
        player.Do("wait 1");
        EXPECT_NE(player.State()["camera"]["y"].get<double>(), height) << close;
        EXPECT_EQ(player.Do("drag 270 300 270 500"), "ok");
        player.Do("wait 1");
        ExpectTheFirstRoomOpensItsWindow(player);
    }
    player.FinishCleanly();
}

// The wheel over the hotel zooms one step per notch, whether the notches come in one frame or
// one a frame while the last zoom still runs, down to the closest view and out to the farthest,
// from which a whole ten-floor hotel is seen.
TEST_P(HotelNavigation, EveryNotchOfAFastWheelBurstZoomsOneStep) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-zoom"));
    testing::OpenTheFreeRoom(player);
    const std::string overTheSky = " 40 600";
    const auto sizeAfter = [&](int notches, int times) {
        for (int i = 0; i < times; ++i) {
            EXPECT_EQ(player.Do("wheel " + std::to_string(notches) + overTheSky), "ok");
            player.Do("frames 1");
        }
        player.Do("wait 0.5");
        return player.State()["camera"]["size"].get<double>();
    };
    const auto step = static_cast<double>(CameraViewMgr::CAMERA_ORTHSIZE_STEP);
    const double closer = static_cast<double>(CameraViewMgr::DEFAULT_ORTHSIZE) / std::pow(step, 4);
    EXPECT_NEAR(sizeAfter(4, 1), closer, 1e-3) << "four notches in one frame";
    EXPECT_NEAR(sizeAfter(-1, 10), closer * std::pow(step, 10), 1e-2) << "ten notches, one a frame";
    EXPECT_NEAR(sizeAfter(20, 1), CameraViewMgr::CAMERA_MIN_ORTHSIZE, 1e-3);
    EXPECT_NEAR(sizeAfter(-20, 1), CameraViewMgr::CAMERA_MAX_ORTHSIZE, 1e-3);
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, HotelNavigation, ::testing::Values(Front::Headless, Front::Window),
                         [](const auto& info) { return testing::FrontName(info.param); });

}  // namespace
}  // namespace pawtel
