/*
 * Checks the boost timers against a test clock: starting, extending, expiring, and the share of a
 * closed spell that a boost covered. AddBoost sets a timer's end as an absolute time in TotalTime,
 * LastTime stamps when the boost was last seen running, and OffestTime is the time left, negative
 * once the end has passed. Play moves the clock with the game running and so moves the stamp too,
 * while clock_.Advance moves the clock alone.
 */
#include "progression/boost_mgr.hpp"

#include "model/economy_fixture.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_timer.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class BoostMgrTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartGame();
    }
    BoostTimer& Timer(BoostType type) { return *BoostMgr::Instance().GetTimer(type); }
    const int64_t T = static_cast<int64_t>(START);
};

TEST_F(BoostMgrTest, FreshStoreRunsNothing) {
    // With no boost the multiple is a neutral 1, yet its description is empty rather than "x1".
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1.0);
    EXPECT_EQ(BoostMgr::Instance().GetBoostMulDes(), "");
    EXPECT_EQ(BoostMgr::Instance().GetInfo(1)->BoostBackpack(), 0);
}

TEST_F(BoostMgrTest, BuyingStartsAndExtends) {
    MessageLog messages;
    messages.Listen(SendType::BoostBackpackChange);
    BoostMgr::Instance().AddBoost(1, true, false);
    EXPECT_EQ(messages.Count(SendType::BoostBackpackChange), 2u);
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), T + 300);
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), T);
    EXPECT_EQ(BoostMgr::Instance().GetBoostMulDes(), "x2");
    clock_.Advance(100);
    BoostMgr::Instance().AddBoost(1, true, false);
    // The second purchase adds 300 s to the old end, not to the present time, which would give T +
    // 400.
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), T + 600);
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), T);
}

TEST_F(BoostMgrTest, MultiplesAddAndExpireWithinASecond) {
    BoostMgr::Instance().AddBoost(2, true, false);
    BoostMgr::Instance().AddBoost(3, true, false);
    // The running multiples, 10 and 4, are summed without a base of 1; after 601 s the x10 has run
    // out and 4 is left.
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 14.0);
    Play(601);
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 4.0);
}

TEST_F(BoostMgrTest, BoostsThatRanWhileClosed) {
    BoostMgr::Instance().AddBoost(1, true, false);
    clock_.Advance(60);
    Quit();
    clock_.Advance(940);
    Restart();
    EXPECT_FALSE(Timer(BoostType::Boost_x2).InUse());
    // The end is T + 300 and the clock now stands at T + 1000, hence -700.
    EXPECT_EQ(Timer(BoostType::Boost_x2).OffestTime(), -700);
    const auto running = BoostMgr::Instance().GetUseTimeDic();
    ASSERT_EQ(running.size(), 1u);
    // The boost was last seen at T + 60 when the game quit and ended at T + 300, so it covered 240
    // s of the 940 s away.
    EXPECT_EQ(running[0], (std::pair<double, int64_t>(2.0, 240)));
}

// The last-seen stamp follows the clock only while it can count towards a time away: once past
// the end of a boost, and never for a boost not used, it stays as it is.
TEST_F(BoostMgrTest, OnlyARunningBoostRewritesItsLastSeenStamp) {
    BoostMgr::Instance().AddBoost(1, true, false);
    Play(200);
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), T + 200);
    Play(200);
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), T + 300);
    EXPECT_EQ(Timer(BoostType::Boost_x4).LastTime(), 0);
    Quit();
    clock_.Advance(600);
    Restart();
    // Stamp and end are both T + 300, so no part of the time away was boosted.
    EXPECT_TRUE(BoostMgr::Instance().GetUseTimeDic().empty());
}

TEST_F(BoostMgrTest, UsingMoreThanHeldChangesNothing) {
    const testing::ExpectedErrors expected({"Not much boost_1"});
    BoostMgr::Instance().GetInfo(1)->Use(1);
    // A negative count has to be refused as well, since taking -3 away would add three to the
    // backpack.
    BoostMgr::Instance().GetInfo(1)->Use(-3);
    EXPECT_EQ(BoostMgr::Instance().GetInfo(1)->BoostBackpack(), 0);
    EXPECT_TRUE(log_.Contains("Not much boost_1"));
    EXPECT_FALSE(Timer(BoostType::Boost_x2).InUse());
}

TEST_F(BoostMgrTest, ClockMovedBackKeepsTheTimeLeft) {
    BoostMgr::Instance().AddBoost(1, true, false);
    Play(2);
    // The two seconds played left 298 s. With the end unchanged, a clock at T - 9998 would show
    // 10298 s left; two more seconds of play should instead bring it to about 296.
    clock_.Advance(-10000);
    Play(2);
    // At most the second before the jump is lost, instead of 10000 s gained.
    EXPECT_GE(Timer(BoostType::Boost_x2).OffestTime(), 295);
    EXPECT_LE(Timer(BoostType::Boost_x2).OffestTime(), 298);
}

}  // namespace
}  // namespace pawtel
