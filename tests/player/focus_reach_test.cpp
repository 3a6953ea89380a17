#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>

#include "support/focus_device.hpp"
#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::COLLECT;
using testing::FocusAt;
using testing::FocusDevice;
using testing::Front;
using testing::Give;
using testing::PlayerSession;

constexpr const char* COIN_PLUS = "TopDataWindow/Root/up/BG/Coin/BtnAdd";
constexpr const char* DIAMOND_PLUS = "TopDataWindow/Root/up/BG/Diamond/BtnAdd";
constexpr const char* BANNER_CLOSE = "MsgTipWindow/Root/btnClose";
constexpr int BANNER_TRIES = 5;

using FocusReach = testing::PlayerPathTest<std::tuple<Front, const FocusDevice*>>;

// The free room open, and the device ready to be used.
void Start(PlayerSession& player, const FocusDevice& device) {
    testing::OpenTheFreeRoom(player);
    if (*device.plugIn != '\0') {
        Give(player, device.plugIn);
    }
}

std::string TopWindow(PlayerSession& player) {
    return player.State()["windows"].back().get<std::string>();
}

// The currency bar's "+" buttons come next after the rooms in the HUD's order and open what a
// tap on them opens, with the focus back on them after; the banner that says what an offer lacks
// puts its close at the end of the order under it, and pressing it there closes it.
TEST_P(FocusReach, TheCurrencyBarsPlusButtonsAndTheBannersCloseAreInTheOrder) {
    const auto [front, device] = GetParam();
    PlayerSession player(front, testing::FreshDirectory(std::string("player-focus-reach-") + device->name));
    Start(player, *device);
    struct Plus {
        const char* control;
        const char* opens;
    };
    for (const Plus& plus : {Plus{COIN_PLUS, "ShopWindow"}, Plus{DIAMOND_PLUS, "MissionWindow"}}) {
        ASSERT_TRUE(testing::StepTo(player, *device, plus.control)) << device->name;
        Give(player, device->press);
        player.Do("wait 0.6");
        EXPECT_EQ(TopWindow(player), plus.opens) << plus.control;
        Give(player, device->back);
        player.Do("wait 0.6");
        EXPECT_EQ(FocusAt(player), plus.control) << "the focus comes back to the + that opened it";
    }

    ASSERT_TRUE(testing::StepTo(player, *device, COIN_PLUS));
    Give(player, device->press);
    player.Do("wait 0.6");
    const std::string firstOffer = FocusAt(player);
    // The banner goes by itself after a second and a half: on a busy machine the window's clock
    // may run it out between two lines, and the player asks again.
    bool closedByItsClose = false;
    for (int asked = 0; asked < BANNER_TRIES && !closedByItsClose; ++asked) {
        ASSERT_TRUE(testing::StepTo(player, *device, firstOffer));
        Give(player, device->press);
        player.Do("frames 2");
        ASSERT_EQ(TopWindow(player), "MsgTipWindow") << "the first offer, without the diamonds, says so";
        // The banner's pop-in is over before its close is pressed, as for a tap.
        player.Do("wait 0.3");
        Give(player, device->previous);
        if (FocusAt(player) == BANNER_CLOSE) {
            Give(player, device->press);
            closedByItsClose = true;
        }
    }
    EXPECT_TRUE(closedByItsClose) << "the banner's close ends the shop's order";
    player.Do("wait 0.7");
    const Json windows = player.State()["windows"];
    EXPECT_EQ(windows.back(), "ShopWindow") << windows;
    EXPECT_EQ(FocusAt(player), "ShopWindow/Root/btnClose") << "the ring stays at the end of the shop's order";
    Give(player, device->back);
    player.FinishCleanly();
}

// Backing out of a room (Escape, the controller's B) leaves the view as it was before the room
// was opened; the window's close button leaves it on the room, as a tap on it always did.
TEST_P(FocusReach, BackingOutOfARoomLeavesTheViewAsTheRoomFoundIt) {
    const auto [front, device] = GetParam();
    PlayerSession player(front, testing::FreshDirectory(std::string("player-room-back-") + device->name));
    Start(player, *device);
    ASSERT_TRUE(testing::WalkRoomsTo(player, "floor 0", device->up));
    player.Do("wait 1");
    const Json before = player.State()["camera"];
    Give(player, device->press);
    player.Do("wait 1");
    ASSERT_EQ(TopWindow(player), "RoomUpgradeWindow");
    const Json onTheRoom = player.State()["camera"];
    ASSERT_LT(onTheRoom["size"].get<double>(), before["size"].get<double>()) << "the room zooms the view in";
    Give(player, device->back);
    player.Do("wait 1");
    EXPECT_EQ(player.State()["windows"], Json::array({"MainWindow", "TopDataWindow"}))
        << "Back closes the room, as a tap outside its card does";
    const Json after = player.State()["camera"];
    for (const char* axis : {"x", "y", "size"}) {
        EXPECT_NEAR(after[axis].get<double>(), before[axis].get<double>(), 1e-3) << axis;
    }
    EXPECT_EQ(FocusAt(player), "floor 0");

    Give(player, device->press);
    player.Do("wait 1");
    EXPECT_EQ(player.Do("tap " + testing::RoomControl("Close")), "ok");
    player.Do("wait 1");
    EXPECT_NEAR(player.State()["camera"]["size"].get<double>(), onTheRoom["size"].get<double>(), 1e-3);
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Devices, FocusReach,
                         ::testing::Combine(::testing::Values(Front::Headless, Front::Window),
                                            ::testing::Values(&testing::KEYBOARD, &testing::CONTROLLER)),
                         [](const auto& info) {
                             return std::string(testing::FrontName(std::get<0>(info.param))) +
                                    std::get<1>(info.param)->name;
                         });

}  // namespace
}  // namespace pawtel
