#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support/player_path.hpp"
#include "support/player_session.hpp"

namespace pawtel::testing {

// Controls the player-path scenarios use, by their paths on screen.
inline constexpr const char* PANEL_UNLOCK = "MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade";
inline constexpr const char* PANEL_PENDING =
    "MainWindow/Root/FloorPanel/UnlockRoot/TimeLock/BuildingPermitPending/";
inline constexpr const char* CARD_OK = "NewFloorWindow/Root/btnOK";
inline constexpr const char* AD_CLOSE = "AdCardWindow/Root/card/btnClose";
inline constexpr const char* AD_COUNTDOWN = "AdCardWindow/Root/card/txtCountdown";
inline constexpr const char* ROOM = "RoomUpgradeWindow/Root/bgfade/BG/";

// A control of the room window, by its path under the window's panel.
inline std::string RoomControl(const std::string& control) {
    return std::string(ROOM) + control;
}

inline Front FrontOf(Front front) {
    return front;
}

template <typename Case>
Front FrontOf(const std::tuple<Front, Case>& param) {
    return std::get<0>(param);
}

// A player-path scenario runs on both fronts, alone or with cases of its own; the window half
// needs a display.
template <typename Param = Front>
class PlayerPathTest : public ::testing::TestWithParam<Param> {
  protected:
    void SetUp() override {
        if (!FrontAvailable(FrontOf(this->GetParam()))) {
            GTEST_SKIP() << "needs a display (make test runs the suite under a virtual X server)";
        }
    }
};

// A new game's first steps, proven elsewhere: the free room bought from the floor panel and its
// card closed, the card's pop-in over before the next tap.
void OpenTheFreeRoom(PlayerSession& player);

}  // namespace pawtel::testing
