/*
 * Buys the free room with two taps, each of which must be answered "ok".
 */
#include "support/hotel_steps.hpp"

namespace pawtel::testing {

void OpenTheFreeRoom(PlayerSession& player) {
    player.Do("wait 2");
    EXPECT_EQ(player.Do(std::string("tap ") + PANEL_UNLOCK), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do(std::string("tap ") + CARD_OK), "ok");
    player.Do("wait 1");
}

}  // namespace pawtel::testing
