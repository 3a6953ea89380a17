#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>

#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;
using testing::PlayerSession;

constexpr const char* TIP = "MsgTipWindow/Root/imgBG";
// The opening prices of rooms 2 to 4 (whole cash), so that paying one leaves nothing.
constexpr const char* ROOM_2_PRICE = "1596";
constexpr const char* ROOM_3_PRICE = "5048";
constexpr const char* ROOM_4_PRICE = "39905";

// How the player ends room 4's construction countdown.
enum class Skip { Diamonds, Advertisement };

std::string Pending(const std::string& control) {
    return std::string(testing::PANEL_PENDING) + control;
}

Json Floor(PlayerSession& player, int id) {
    Json state = player.State();
    return testing::FindById(state["floors"], id);
}

// The card greets the room just opened with that room's own picture, and only that one.
void ExpectCardShowsRoom(PlayerSession& player, int room) {
    Json state = player.State();
    EXPECT_EQ(state["windows"].back(), "NewFloorWindow") << "room " << room;
    for (int shown = 1; shown <= 4; ++shown) {
        const std::string picture = player.Do("image NewFloorWindow/Root/Model/room" + std::to_string(shown));
        EXPECT_EQ(picture, shown == room ? "UI/" + std::to_string(room) + " shown 1"
                                         : "UI/" + std::to_string(shown) + " hidden 1")
            << "the card of room " << room;
    }
}

// A room without a countdown, bought with exactly its price from the floor panel.
void BuyRoom(PlayerSession& player, int room, const std::string& priceText, const std::string& price) {
    EXPECT_EQ(player.Do("cheat gold " + price), "ok");
    EXPECT_EQ(player.Do("text MainWindow/Root/FloorPanel/txtTitle"),
              "Hotel 1, floor " + std::to_string(room));
    EXPECT_EQ(player.Do(std::string("text ") + testing::PANEL_UNLOCK + "/Text"), priceText);
    EXPECT_EQ(player.Do(std::string("tap ") + testing::PANEL_UNLOCK), "ok");
    player.Do("wait 1");
    Json state = player.State();
    EXPECT_EQ(testing::FindById(state["floors"], room)["state"], "Unlock") << "room " << room;
    EXPECT_EQ(testing::FindById(state["floors"], room)["level"], 1);
    EXPECT_DOUBLE_EQ(state["gold"].get<double>(), 0.0) << "room " << room << " costs " << priceText;
    ExpectCardShowsRoom(player, room);
}

// The between-screens advertisement a card's OK may bring: its card counts down, neither its
// close button nor Escape ends it before, and afterwards `close` does.
void WatchTheInterstitial(PlayerSession& player, const std::string& close) {
    Json state = player.State();
    ASSERT_EQ(state["windows"].back(), "AdCardWindow");
    EXPECT_EQ(state["ads"]["card"]["kind"], "interstitial");
    EXPECT_EQ(player.Do("text AdCardWindow/Root/card/txtTitle"), "Advertisement");
    EXPECT_EQ(player.Do(std::string("text ") + testing::AD_COUNTDOWN), "5");
    EXPECT_NE(player.Do(std::string("tap ") + testing::AD_CLOSE), "ok")
        << "no close before the countdown ends";
    EXPECT_EQ(player.Do("key escape"), "refused: the key does nothing now");
    player.Do("wait 5");
    EXPECT_EQ(player.State()["windows"].back(), "AdCardWindow");
    EXPECT_FALSE(player.Shown(testing::AD_COUNTDOWN));
    EXPECT_EQ(player.Do(close), "ok");
    player.Do("wait 1");
    state = player.State();
    EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow"})) << close;
    EXPECT_FALSE(state["ads"]["playing"].get<bool>()) << close;
}

void ClaimTheFirstMission(PlayerSession& player) {
    EXPECT_EQ(player.Do("tap MainWindow/Root/Bottom/btnMisson"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do("tap MissionWindow/Root/BG/list/MissionItem_1/BG/btnClaim"), "ok");
    EXPECT_EQ(player.Do("tap MissionWindow/Root/BG/btnClose"), "ok");
    player.Do("wait 1");
    EXPECT_DOUBLE_EQ(player.State()["diamond"].get<double>(), 5.0) << "the first mission's diamonds";
}

using NewRooms = testing::PlayerPathTest<std::tuple<Front, Skip>>;

// Rooms 2 and 3 open at the first purchase, each greeted by its own card, and the first card's
// OK brings a between-screens advertisement while the second, within its interval, does not.
// Room 4 is built first: its countdown runs on the floor panel until the player ends it with
// the diamonds of the first mission or an advertisement, and opening it is then a second purchase at the same
// price.
TEST_P(NewRooms, EachRoomIsBoughtFromThePanelAndGreetedByItsOwnCard) {
    const auto [front, skip] = GetParam();
    PlayerSession player(front, testing::FreshDirectory("player-new-rooms"));
    testing::OpenTheFreeRoom(player);

    BuyRoom(player, 2, "1.6K", ROOM_2_PRICE);
    // The card has no close button: Escape is its OK, and either brings the advertisement.
    const std::string closeCard =
        skip == Skip::Diamonds ? std::string("tap ") + testing::CARD_OK : "key escape";
    EXPECT_EQ(player.Do(closeCard), "ok");
    player.Do("frames 2");
    WatchTheInterstitial(player, "key escape");

    BuyRoom(player, 3, "5.05K", ROOM_3_PRICE);
    EXPECT_EQ(player.Do(std::string("tap ") + testing::CARD_OK), "ok");
    player.Do("wait 1");
    Json state = player.State();
    EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow"}))
        << "the interval has not passed";
    EXPECT_EQ(state["ads"]["interstitialCount"], 1);

    // Room 4: the first purchase starts its countdown.
    EXPECT_EQ(player.Do(std::string("cheat gold ") + ROOM_4_PRICE), "ok");
    EXPECT_EQ(player.Do("text MainWindow/Root/FloorPanel/txtTitle"), "Hotel 1, floor 4");
    EXPECT_EQ(player.Do(std::string("tap ") + testing::PANEL_UNLOCK), "ok");
    player.Do("frames 2");
    EXPECT_EQ(Floor(player, 4)["state"], "WaitCutDown");
    EXPECT_DOUBLE_EQ(player.State()["gold"].get<double>(), 0.0);
    EXPECT_FALSE(player.Shown(testing::PANEL_UNLOCK));
    EXPECT_EQ(player.Do("text " + Pending("percentBase/TextTime")), "0:01:00");
    EXPECT_EQ(player.Do("image " + Pending("percentBase/percent")), "ui/bar_fill shown 1");
    EXPECT_EQ(player.Do("text " + Pending("btnDiamond/Text")), "10");
    EXPECT_EQ(player.Do("tap " + Pending("btnDiamond")), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do(std::string("text ") + TIP + "/txtTitle"), "Not enough diamonds");
    EXPECT_EQ(Floor(player, 4)["state"], "WaitCutDown") << "no diamonds, no skip";
    player.Do("wait 2");
    EXPECT_FALSE(player.Shown(TIP)) << "the banner has gone";
    ClaimTheFirstMission(player);
    player.Do("wait 1");
    const std::string left = player.Do("text " + Pending("percentBase/TextTime"));
    EXPECT_TRUE(left.starts_with("0:00:5")) << left << ": the countdown runs on";
    EXPECT_NE(player.Do("image " + Pending("percentBase/percent")), "ui/bar_fill shown 1")
        << "the bar empties";
    EXPECT_EQ(player.Do("text " + Pending("btnDiamond/Text")), "5") << "less than a minute left";
    EXPECT_LT(Floor(player, 4)["countdown"].get<int>(), 60);

    if (skip == Skip::Diamonds) {
        EXPECT_EQ(player.Do("tap " + Pending("btnDiamond")), "ok");
        player.Do("frames 2");
        EXPECT_DOUBLE_EQ(player.State()["diamond"].get<double>(), 0.0) << "exactly the price is paid";
    } else {
        EXPECT_EQ(player.Do("tap " + Pending("btnSkip")), "ok");
        player.Do("wait 1");
        state = player.State();
        EXPECT_EQ(state["windows"].back(), "AdCardWindow");
        EXPECT_EQ(state["ads"]["pending"], "skip_unlock_time");
        EXPECT_EQ(Floor(player, 4)["state"], "WaitCutDown") << "nothing before the advertisement's end";
        player.Do("wait 4");
        EXPECT_EQ(player.Do(std::string("tap ") + testing::AD_CLOSE), "ok");
        player.Do("wait 1");
        EXPECT_DOUBLE_EQ(player.State()["diamond"].get<double>(), 5.0) << "the advertisement costs nothing";
    }

    // The countdown is over; opening the room is a second purchase at the same price.
    EXPECT_EQ(Floor(player, 4)["state"], "CompleteCutDown");
    EXPECT_EQ(player.Do(std::string("text ") + testing::PANEL_UNLOCK + "/Text"), "39.91K");
    EXPECT_EQ(player.Do(std::string("tap ") + testing::PANEL_UNLOCK), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do(std::string("text ") + TIP + "/txtTitle"), "Not enough cash");
    EXPECT_TRUE(player.Shown(TIP));
    EXPECT_EQ(Floor(player, 4)["state"], "CompleteCutDown") << "without the price nothing opens";
    player.Do("wait 3");
    BuyRoom(player, 4, "39.91K", ROOM_4_PRICE);
    EXPECT_EQ(player.Do(std::string("tap ") + testing::CARD_OK), "ok");
    player.Do("wait 1");
    state = player.State();
    EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow"}))
        << "no between-screens advertisement within its interval, nor right after a rewarded one";
    EXPECT_EQ(state["ads"]["interstitialCount"], 1);

    // Each new room, tapped, opens its window on itself: its name, icon, level, the price of its
    // next level and its income, each room's about three times the one below (its price also
    // follows its cost factor). The view rose to the room
    // to build next; a drag brings the open rooms below back in view.
    EXPECT_EQ(player.Do("drag 270 700 270 300"), "ok");
    player.Do("wait 1");
    struct RoomShown {
        int room;
        const char* title;
        const char* price;
        const char* income;
    };
    for (const RoomShown& shown :
         {RoomShown{2, "2. Dining room", "239", "25/s"}, RoomShown{3, "3. Bathroom", "2.27K", "79/s"},
          RoomShown{4, "4. Nap room", "19.16K", "249/s"}}) {
        EXPECT_EQ(player.Do("tapfloor " + std::to_string(shown.room)), "ok");
        player.Do("wait 1");
        state = player.State();
        EXPECT_EQ(state["focus"], shown.room);
        EXPECT_EQ(player.Do("text RoomUpgradeWindow/Root/bgfade/Title/txtTitle"), shown.title);
        EXPECT_EQ(player.Do("image RoomUpgradeWindow/Root/bgfade/Title/iconBG/icon"),
                  "UI/" + std::to_string(shown.room) + " shown 1");
        EXPECT_EQ(player.Do("text " + testing::RoomControl("productLineUI/level")), "Lv 1");
        EXPECT_EQ(player.Do("text " + testing::RoomControl("btn/btnUpgrade/Text")), shown.price);
        EXPECT_EQ(player.Do("text " + testing::RoomControl("productLineUI/income/Text")), shown.income);
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 1");
    }

    player.FinishCleanly();
}

using BetweenScreensAdvertisement = testing::PlayerPathTest<>;

// The between-screens advertisement waits its interval after the last one closed: a card closed
// just before the interval ends brings none, the next one after it does. Meanwhile room 4's
// countdown runs out by itself and leaves the room to be bought again.
TEST_P(BetweenScreensAdvertisement, ComesBackOnlyOnceItsIntervalHasPassed) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-interstitial-interval"));
    testing::OpenTheFreeRoom(player);
    BuyRoom(player, 2, "1.6K", ROOM_2_PRICE);
    EXPECT_EQ(player.Do(std::string("tap ") + testing::CARD_OK), "ok");
    player.Do("frames 2");
    WatchTheInterstitial(player, std::string("tap ") + testing::AD_CLOSE);

    BuyRoom(player, 3, "5.05K", ROOM_3_PRICE);
    player.Do("wait 115");
    EXPECT_EQ(player.Do(std::string("tap ") + testing::CARD_OK), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.State()["windows"], Json::array({"MainWindow", "TopDataWindow"}))
        << "117 seconds after the last one closed";

    EXPECT_EQ(player.Do(std::string("cheat gold ") + ROOM_4_PRICE), "ok");
    EXPECT_EQ(player.Do(std::string("tap ") + testing::PANEL_UNLOCK), "ok");
    player.Do("wait 61");
    EXPECT_EQ(Floor(player, 4)["state"], "CompleteCutDown");
    EXPECT_TRUE(player.Shown(testing::PANEL_UNLOCK)) << "the panel asks for the price again";
    BuyRoom(player, 4, "39.91K", ROOM_4_PRICE);
    EXPECT_EQ(player.Do(std::string("tap ") + testing::CARD_OK), "ok");
    player.Do("frames 2");
    WatchTheInterstitial(player, std::string("tap ") + testing::AD_CLOSE);
    EXPECT_EQ(player.State()["ads"]["interstitialCount"], 2);

    player.FinishCleanly();
}

using FloorPanelPlace = testing::PlayerPathTest<>;

// The panel of the next room sits on that room: the newest open room below it takes taps, the
// panel goes down with its room when the view is dragged down, the click on its button opens the room and
// the view rises to the one after, and the portal view shows no panel.
TEST_P(FloorPanelPlace, SitsOnTheRoomItOpensAndMovesWithTheView) {
    const std::string panel = "MainWindow/Root/FloorPanel";
    PlayerSession player(GetParam(), testing::FreshDirectory("player-floor-panel-place"));
    testing::OpenTheFreeRoom(player);
    player.Do("wait 1");
    EXPECT_EQ(player.Do("tapfloor 1"), "ok") << "the newest room is not under the panel";
    player.Do("wait 1");
    EXPECT_EQ(player.State()["focus"], 1);
    // Closed by its close button, the room leaves the view on it, below the highest it may go.
    EXPECT_EQ(player.Do("tap " + testing::RoomControl("Close")), "ok");
    player.Do("wait 1");

    EXPECT_TRUE(player.Shown(testing::PANEL_UNLOCK));
    const std::vector<float> before = player.Where(panel);
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(player.Do("drag 270 300 270 500"), "ok");
    player.Do("wait 1");
    const std::vector<float> lowered = player.Where(panel);
    ASSERT_EQ(lowered.size(), 4u);
    EXPECT_GT(lowered[1], before[1] + 50.0f) << "the panel goes down the screen with its room";
    EXPECT_EQ(player.Do("drag 270 500 270 300"), "ok");
    player.Do("wait 1");

    EXPECT_EQ(player.Do("cheat gold 8000"), "ok");
    EXPECT_EQ(player.ClickAt(testing::PANEL_UNLOCK), "ok");
    player.Do("wait 1");
    EXPECT_EQ(Floor(player, 2)["state"], "Unlock");
    EXPECT_EQ(player.Do(std::string("tap ") + testing::CARD_OK), "ok");
    player.Do("frames 2");
    WatchTheInterstitial(player, std::string("tap ") + testing::AD_CLOSE);
    player.Do("wait 1");
    EXPECT_EQ(player.Do("text MainWindow/Root/FloorPanel/txtTitle"), "Hotel 1, floor 3");
    EXPECT_TRUE(player.Shown(testing::PANEL_UNLOCK)) << "the view rose to the next room's panel";
    EXPECT_EQ(player.Do("tapfloor 2"), "ok") << "the room just opened is not under the panel";
    EXPECT_EQ(player.Do("key escape"), "ok");
    player.Do("wait 1");

    EXPECT_EQ(player.Do("tap MainWindow/Root/Bottom/btnPortal"), "ok");
    player.Do("wait 1");
    EXPECT_TRUE(player.State()["portal"].get<bool>());
    EXPECT_FALSE(player.Shown(testing::PANEL_UNLOCK)) << "no room's panel over the portal";

    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, FloorPanelPlace, ::testing::Values(Front::Headless, Front::Window),
                         [](const auto& info) { return testing::FrontName(info.param); });

// Headless only: the window plays in real time, and three minutes of waiting there would prove
// nothing about the player's input that the scenarios above do not.
INSTANTIATE_TEST_SUITE_P(Fronts, BetweenScreensAdvertisement, ::testing::Values(Front::Headless),
                         [](const auto& info) { return testing::FrontName(info.param); });

INSTANTIATE_TEST_SUITE_P(FrontsAndSkips, NewRooms,
                         ::testing::Combine(::testing::Values(Front::Headless, Front::Window),
                                            ::testing::Values(Skip::Diamonds, Skip::Advertisement)),
                         [](const auto& info) {
                             return std::string(testing::FrontName(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) == Skip::Diamonds ? "Diamonds"
                                                                               : "Advertisement");
                         });

}  // namespace
}  // namespace pawtel
