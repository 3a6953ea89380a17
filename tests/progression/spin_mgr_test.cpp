#include "progression/spin_mgr.hpp"

#include "core/util.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_timer.hpp"
#include "progression/spin_info.hpp"
#include "reward_fixture.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class SpinMgrTest : public RewardTest {
  protected:
    SpinMgr& Spin() { return SpinMgr::Instance(); }
    // A spin whose draw reads these bits: r = 1 + bits mod the total weight.
    void SpinWith(uint64_t bits) {
        uint32_t ticket = 0;
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(Spin().RequestSpin(ticket));
        scripted_.queued = {bits};
        Spin().SuccessAD(ticket);
    }
};

TEST_F(SpinMgrTest, DrawFollowsTheWeights) {
    StartAll();  // weights 1, 1, 2
    // The total weight is 4. Bits 0 give r = 1 and segment 1, bits 1 give r = 2 and segment 2,
    // bits 2 and 3 give r = 3 and 4, both in segment 3, and bits 4 wrap round to r = 1.
    const std::pair<uint64_t, int> draws[] = {{0, 1}, {1, 2}, {2, 3}, {3, 3}, {4, 1}};
    for (const auto& [bits, index] : draws) {
        scripted_.queued = {bits};
        EXPECT_EQ(Spin().GetSpinIndex(), index) << bits;
    }
}

TEST_F(SpinMgrTest, EachSegmentCreditsItsReward) {
    StartAll();
    const double income = OpenFirstFloor();
    SpinWith(0);
    EXPECT_EQ(Wallet().Gold(), Util::RoundHalfEven(income * 300));
    // The turn has to end before the next spin, as RequestSpin refuses while the wheel is turning.
    PlayTips(3.1);
    SpinWith(1);
    EXPECT_EQ(Wallet().Diamond(), 5.0);
    PlayTips(3.1);
    // The item segment names boost record 2: one item goes to the backpack, not used.
    SpinWith(2);
    EXPECT_EQ(BoostMgr::Instance().GetInfo(2)->BoostBackpack(), 1);
    EXPECT_FALSE(BoostMgr::Instance().GetTimer(BoostType::Boost_x4)->InUse());
}

TEST_F(SpinMgrTest, RewardIsCreditedBeforeTheTurnAndSurvivesAKill) {
    StartAll();
    SpinWith(1);
    EXPECT_TRUE(Spin().IsTurning());
    EXPECT_EQ(Wallet().Diamond(), 5.0);
    EXPECT_TRUE(log_.Contains("Get Spin: 2"));
    uint32_t ticket = 0;
    EXPECT_FALSE(Spin().RequestSpin(ticket));  // spin is ignored while the wheel turns
    RestartAll();                              // killed at once, during the turn
    // No time has passed since the spin, so the diamonds can only come from a balance that was
    // stored before the turn ended.
    EXPECT_EQ(Wallet().Diamond(), 5.0);
    EXPECT_FALSE(Spin().IsTurning());
}

// The first free spin waits from the start; the next comes four hours after it, a restart keeps
// that, and a clock set back before it waits no longer than the four hours.
TEST_F(SpinMgrTest, AFreeSpinEveryFourHoursSurvivesARestart) {
    StartAll();
    constexpr int64_t AT = 1767225600;
    EXPECT_EQ(Spin().FreeSpinIn(AT), 0);
    scripted_.queued = {1};
    ASSERT_TRUE(Spin().TakeFreeSpin(AT));
    EXPECT_EQ(Wallet().Diamond(), 5.0) << "paid like a watched advertisement";
    PlayTips(3.1);
    EXPECT_FALSE(Spin().TakeFreeSpin(AT + 60));
    EXPECT_EQ(Spin().FreeSpinIn(AT + 60), SpinMgr::FREE_SPIN_EVERY - 60);
    RestartAll();
    EXPECT_EQ(Spin().FreeSpinIn(AT + 3600), SpinMgr::FREE_SPIN_EVERY - 3600);
    EXPECT_EQ(Spin().FreeSpinIn(AT - 86400), SpinMgr::FREE_SPIN_EVERY) << "the clock set back a day";
    EXPECT_EQ(Spin().FreeSpinIn(AT + SpinMgr::FREE_SPIN_EVERY), 0);
}

TEST_F(SpinMgrTest, OneRewardPerAdvertisement) {
    StartAll();
    uint32_t ticket = 0;
    Spin().SuccessAD(ticket);  // a report without a request
    ASSERT_TRUE(Spin().RequestSpin(ticket));
    scripted_.queued = {1};
    Spin().SuccessAD(ticket);
    Spin().SuccessAD(ticket);  // a second rewarded report
    PlayTips(3.1);
    // The same ticket is reported four times in all, once of them before it was requested, and the
    // 5 diamonds are paid once.
    Spin().SuccessAD(ticket);  // after the turn
    EXPECT_EQ(Wallet().Diamond(), 5.0);

    ASSERT_TRUE(Spin().RequestSpin(ticket));
    Spin().FailedAD(ticket);  // the advertisement failed: the wheel is free, nothing is paid
    Spin().SuccessAD(ticket);
    EXPECT_EQ(Wallet().Diamond(), 5.0);
    EXPECT_TRUE(Spin().CanSpin());
}

TEST_F(SpinMgrTest, WheelWithoutWeightRefusesBeforeAnyAdvertisement) {
    const testing::ExpectedErrors expected({"spin segment 1 has a weight below 0, counted as 0",
                                            "spin table has no weight, the wheel cannot spin"});
    for (const char* rows : {"", "1\tCoin\t300\t0\n2\tDiamond\t5\t0\n", "1\tCoin\t300\t-4\n"}) {
        LoadSpins(rows);
        SpinMgr::Instance().Init();
        uint32_t ticket = 0;
        EXPECT_FALSE(Spin().CanSpin()) << rows;
        EXPECT_FALSE(Spin().RequestSpin(ticket)) << rows;
        EXPECT_EQ(Spin().GetSpinIndex(), 0) << rows;
    }
    EXPECT_TRUE(log_.Contains("spin table has no weight, the wheel cannot spin"));
    EXPECT_TRUE(log_.Contains("spin segment 1 has a weight below 0, counted as 0"));
}

TEST_F(SpinMgrTest, NegativeValuesPayNothing) {
    LoadSpins("1\tCoin\t-300\t1\n2\tDiamond\t-5\t1\n");
    StartAll();
    OpenFirstFloor();
    for (int index : {1, 2}) {
        EXPECT_EQ(Spin().GetSpinInfo(index)->GetRewardValue(), 0.0) << index;
    }
}

TEST_F(SpinMgrTest, SegmentsLieEvenlyAroundTheWheel) {
    LoadSpins(
        "1\tCoin\t1\t1\n2\tCoin\t1\t1\n3\tCoin\t1\t1\n4\tCoin\t1\t1\n5\tCoin\t1\t1\n6\tCoin\t1\t1\n"
        "7\tCoin\t1\t1\n8\tCoin\t1\t1\n");
    StartAll();
    // Eight segments take 45 degrees each, so position 3 lies at -3 x 45 = -135. GetIndexAngle
    // counts from 1, which makes index 4 the same segment, and an index not in the table gives 0.
    EXPECT_FLOAT_EQ(SpinMgr::SegmentAngle(3, 8), -135.0f);
    EXPECT_FLOAT_EQ(Spin().GetIndexAngle(4), -135.0f);
    EXPECT_FLOAT_EQ(Spin().GetIndexAngle(99), 0.0f);
}

}  // namespace
}  // namespace pawtel
