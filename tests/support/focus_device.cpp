/*
 * Drives a PlayerSession by moving the focus: a FocusDevice supplies the input lines, Give sends
 * them, and FocusAt reads back where the ring is. StepTo and WalkRoomsTo repeat a line until the
 * ring reaches a stop, and GoToRoomStop joins the two walks. PlayAFirstHalfHour builds the first
 * room and claims a mission, then loops over minutes, collecting and trying at most one purchase a
 * turn. The helpers share the ring's position, so each starts wherever the last one left it.
 */
#include "support/focus_device.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/hotel_steps.hpp"

namespace pawtel::testing {
namespace {

using Json = nlohmann::json;

// A minute of the half hour: a few seconds of play, then the rest away (the window's clock runs
// in real time), and the welcome-back card closed by Back, which leaves the earnings in the office.
void PlayAMinute(PlayerSession& player, const FocusDevice& device) {
    player.Do("wait 5");
    player.Do("focus out");
    player.Do("clock +55");
    player.Do("focus in");
    player.Do("wait 0.6");
    if (player.State()["windows"].back() == "OfflineWindow") {
        EXPECT_EQ(FocusAt(player), "OfflineWindow/Root/BG/btnAD");
        Give(player, device.back);
        player.Do("wait 0.6");
    }
}

bool Research(PlayerSession& player, const FocusDevice& device) {
    // ASSERT macros need a void function, so this records a failure and returns false; the
    // caller's flag stays unset and a later turn tries again.
    if (!StepTo(player, device, RESEARCH)) {
        ADD_FAILURE() << "the " << device.name << " does not reach " << RESEARCH;
        return false;
    }
    Give(player, device.press);
    player.Do("wait 0.6");
    EXPECT_TRUE(StepTo(player, device, FIRST_RESEARCH));
    Give(player, device.press);
    player.Do("wait 0.5");
    Give(player, device.back);
    player.Do("wait 0.6");
    return player.State()["upgrades"][0]["level"].get<int>() >= 1;
}

// The second room, from its build panel; its opening is followed by an advertisement, whose close
// takes the ring as it shows at the countdown's end.
bool BuildTheSecondRoom(PlayerSession& player, const FocusDevice& device) {
    if (!GoToRoomStop(player, device, BUILD, device.up)) {
        ADD_FAILURE() << "the " << device.name << " does not reach " << BUILD;
        return false;
    }
    Give(player, device.press);
    player.Do("wait 1.5");
    if (player.State()["windows"].back() == "NewFloorWindow") {
        Give(player, device.press);
        player.Do("wait 1");
    }
    if (player.State()["windows"].back() == "AdCardWindow") {
        EXPECT_EQ(FocusAt(player), "");
        player.Do("wait 5.5");
        EXPECT_EQ(FocusAt(player), AD_CLOSE);
        Give(player, device.press);
        player.Do("wait 1");
    }
    return player.State()["floors"][1]["level"].get<int>() >= 1;
}

void LevelTheFirstRoom(PlayerSession& player, const FocusDevice& device) {
    ASSERT_TRUE(GoToRoomStop(player, device, "floor 0", device.up));
    Give(player, device.press);
    player.Do("wait 0.6");
    EXPECT_EQ(FocusAt(player), RoomControl("btn/btnUpgrade"));
    Give(player, device.press);
    player.Do("wait 0.5");
    Give(player, device.back);
    player.Do("wait 0.6");
    EXPECT_EQ(FocusAt(player), "floor 0");
}

}  // namespace

std::string FocusAt(PlayerSession& player) {
    // With no ring the value is not a string, and get would throw on it.
    const Json focus = player.State()["keyFocus"]["at"];
    return focus.is_string() ? focus.get<std::string>() : std::string();
}

void Give(PlayerSession& player, const std::string& line) {
    // The message is built only when the check fails, so it names the ring's place after the
    // refused line.
    EXPECT_EQ(player.Do(line), "ok") << line << " at " << FocusAt(player);
}

bool StepTo(PlayerSession& player, const FocusDevice& device, const std::string& path) {
    // The ring is read before each step, so a ring already on the path takes none. The cap ends
    // the walk when the path is not in the window's order.
    for (int steps = 0; steps < LONGEST_ORDER && FocusAt(player) != path; ++steps) {
        Give(player, device.next);
    }
    return FocusAt(player) == path;
}

bool WalkRoomsTo(PlayerSession& player, const std::string& stop, const char* direction) {
    for (int steps = 0; steps < LONGEST_ORDER && FocusAt(player) != stop; ++steps) {
        // A refused direction ends the walk without failing the test, unlike Give; the caller
        // judges by the returned value.
        if (player.Do(direction) != "ok") {
            break;
        }
    }
    return FocusAt(player) == stop;
}

bool GoToRoomStop(PlayerSession& player, const FocusDevice& device, const std::string& stop,
                  const char* direction) {
    // The collect button counts as part of the column, so the walk along the rooms can start or
    // end on it.
    const auto onColumn = [](const std::string& at) {
        return at == COLLECT || at.starts_with("floor ") || at.starts_with("MainWindow/Root/FloorPanel/");
    };
    for (int steps = 0; steps < LONGEST_ORDER && !onColumn(FocusAt(player)); ++steps) {
        Give(player, device.next);
    }
    return WalkRoomsTo(player, stop, direction);
}

void PlayAFirstHalfHour(PlayerSession& player, const FocusDevice& device) {
    if (*device.plugIn != '\0') {
        Give(player, device.plugIn);
    }
    player.Do("wait 2");
    const long long start = player.State()["time"].get<long long>();
    ASSERT_TRUE(WalkRoomsTo(player, BUILD, device.up));
    Give(player, device.press);
    player.Do("wait 1");
    EXPECT_EQ(player.State()["windows"].back(), "NewFloorWindow");
    Give(player, device.press);
    player.Do("wait 1");
    EXPECT_EQ(player.State()["floors"][0]["level"], 1);

    ASSERT_TRUE(StepTo(player, device, MISSIONS));
    Give(player, device.press);
    player.Do("wait 0.6");
    EXPECT_EQ(FocusAt(player), "MissionWindow/Root/BG/list/MissionItem_1/BG/btnClaim");
    Give(player, device.press);
    player.Do("wait 1.5");
    Give(player, device.back);
    player.Do("wait 0.6");
    EXPECT_EQ(player.State()["diamond"], 5.0);

    bool researched = false;
    bool secondRoom = false;
    // The scripted waits and the clock step add up to about 62 seconds a turn, so 28 turns take
    // about 29 minutes and stay within the 30-minute limit checked at the end.
    for (int minute = 0; minute < 28 && !(researched && secondRoom); ++minute) {
        PlayAMinute(player, device);
        ASSERT_TRUE(GoToRoomStop(player, device, COLLECT, device.down));
        Give(player, device.press);
        player.Do("wait 1");
        const Json state = player.State();
        const double gold = state["gold"].get<double>();
        // Research comes first, then the second room. While the next of them is too dear, gold
        // goes into room 1 up to level 5, which raises no flag and so leaves the loop running.
        if (!researched && gold >= state["upgrades"][0]["price"].get<double>()) {
            researched = Research(player, device);
        } else if (researched && !secondRoom && gold >= state["floors"][1]["unlockCost"].get<double>()) {
            secondRoom = BuildTheSecondRoom(player, device);
        } else if (state["floors"][0]["level"].get<int>() < 5 &&
                   gold >= state["floors"][0]["upgradeCost"].get<double>()) {
            LevelTheFirstRoom(player, device);
        }
        // A failed ASSERT in a helper returns from that helper only, so the loop has to stop
        // itself.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    const Json state = player.State();
    EXPECT_GE(state["floors"][0]["level"].get<int>(), 2);
    EXPECT_TRUE(researched);
    EXPECT_TRUE(secondRoom);
    EXPECT_EQ(state["ads"]["interstitialCount"], 1);
    EXPECT_LE(state["time"].get<long long>() - start, 30 * 60);
    // A panel or card left open by an earlier step fails here.
    EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow"}));
}

}  // namespace pawtel::testing
