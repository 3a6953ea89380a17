#include "support/game_reset.hpp"

#include <gtest/gtest.h>

#include "engine/anim/tween_mgr.hpp"

namespace pawtel {
namespace {

// A game torn down with an effect still on its way back to the pool: the next game in the same
// process must not run the old game's callback (its object is gone).
TEST(GameReset, DropsTheOldGamesPendingTweens) {
    int fired = 0;
    TweenMgr::Instance().Call(0.5f, [&fired] { ++fired; });
    testing::ResetGameForTest();
    TweenMgr::Instance().Update(1.0f, 1.0f);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace pawtel
