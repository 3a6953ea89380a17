/*
 * Drives a leave and a return with OnPause(true) and OnPause(false), moves the fixture's clock
 * between them, and checks the seconds counted and the coins paid for them. The counted span is
 * capped, and research raises the cap. The stamp of the leave is kept in the local save, so a
 * restart without a pause still has a time to count from.
 */
#include "model/offline_mgr.hpp"

#include "economy_fixture.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class OfflineMgrTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartWithFirstFloor();
        OfflineMgr::Instance().OnPause(false);
    }

    // The seconds announced by the next resume.
    int64_t Resume() {
        MessageLog messages;
        messages.Listen(SendType::OfflineTimeGain);
        OfflineMgr::Instance().OnPause(false);
        EXPECT_EQ(messages.Count(SendType::OfflineTimeGain), 1u);
        return lastAnnounced_;
    }

    int64_t lastAnnounced_ = 0;
};

TEST_F(OfflineMgrTest, TimeAwayIsCapped) {
    // The cap without research is 300 s. It bounds long spans alone: a clock moved back by 50 s
    // counts as -50, not as zero.
    const std::pair<double, int64_t> cases[] = {{59, 59}, {600, 300}, {-50, -50}};
    for (const auto& [away, counted] : cases) {
        OfflineMgr::Instance().OnPause(true);
        clock_.Advance(away);
        EXPECT_EQ(OfflineMgr::Instance().CountOffTime(), counted) << away;
        OfflineMgr::Instance().OnPause(false);
    }
}

// Each level of the away research counts half an hour more of a long absence.
TEST_F(OfflineMgrTest, TheAwayResearchRaisesTheCap) {
    const std::pair<int, int64_t> cases[] = {{0, 300}, {1, 300 + 1800}, {3, 300 + 3 * 1800}};
    int bought = 0;
    for (const auto& [levels, counted] : cases) {
        BuyResearch(7, levels - bought);
        bought = levels;
        OfflineMgr::Instance().OnPause(true);
        // Eight hours are 28800 s, far past the highest cap tried, 5700 s, so the cap decides the
        // result.
        clock_.Advance(8 * 3600);
        EXPECT_EQ(OfflineMgr::Instance().CountOffTime(), counted) << levels << " levels";
        OfflineMgr::Instance().OnPause(false);
    }
}

TEST_F(OfflineMgrTest, BoostSegmentsAreCountedIn) {
    BoostMgr::Instance().AddBoost(1, true, false);  // x2 for 300 s
    BoostMgr::Instance().AddTime(BoostType::Boost_x4, 200);
    BoostMgr::Instance().AddTime(BoostType::Boost_x2, -240);
    // x2 has 300 s, x4 200 s left at the leave.
    BoostMgr::Instance().QuitGame();
    // Boosts that run together add their factors: 200 s at 2 + 4 = 6, then 100 s at 2, give 12000
    // + 2000 = 14000. The further 200 s of the second call run unboosted and add 2000.
    EXPECT_DOUBLE_EQ(OfflineMgr::Instance().CountBoostReward(10, 300), 6 * 10 * 200 + 2 * 10 * 100);
    EXPECT_DOUBLE_EQ(OfflineMgr::Instance().CountBoostReward(10, 500),
                     6 * 10 * 200 + 2 * 10 * 100 + 10 * 200);
}

TEST_F(OfflineMgrTest, AKilledGameIsPaidOnlyForTheTimeItWasGone) {
    Play(120);
    LocalSave::Tick();
    Play(1.1);
    const double coin = Factory(1).Coin();
    clock_.Advance(40);
    Restart();
    // No pause marks the end here. The count is the 40 s gone plus about the 1.1 s played since
    // the last save, not the 120 s before it.
    EXPECT_LE(OfflineMgr::Instance().CountOffTime(), 42);
    EXPECT_GE(OfflineMgr::Instance().CountOffTime(), 40);
    EXPECT_GE(Factory(1).Coin(), coin - 200);
}

TEST_F(OfflineMgrTest, ASpanAwayIsPaidOnceNotAlsoLive) {
    Factory(1).SetCoin(0);
    OfflineMgr::Instance().OnPause(true);
    // Frames run while left, but the models are not ticked: only the clock moves.
    clock_.Advance(100);
    OfflineMgr::Instance().OnPause(false);
    // 10 coins a second for 100 s, a tenth of them paid, make 100; the second return has no leave
    // before it and adds nothing.
    EXPECT_EQ(Factory(1).Coin(), 10 * 100 * 0.1);
    OfflineMgr::Instance().OnPause(false);
    EXPECT_EQ(Factory(1).Coin(), 10 * 100 * 0.1);
}

TEST_F(OfflineMgrTest, PauseBeforeInitChangesNothing) {
    SingletonRegistry::ResetForTest();
    // The reset leaves an instance whose Init has not run. A stamp written now would replace the
    // stored one before Init reads it.
    OfflineMgr::Instance().OnPause(true);
    EXPECT_EQ(OfflineMgr::Instance().OfflineDate(), 0);
    EXPECT_FALSE(LocalSave::HasKey("OfflineDate"));
}

TEST_F(OfflineMgrTest, UnparsableStampReadsZero) {
    const testing::ExpectedErrors expected({"yesterday Error:not a number"});
    LocalSave::SetString("OfflineDate", "yesterday");
    OfflineMgr::Instance().Init();
    EXPECT_EQ(OfflineMgr::Instance().CountOffTime(), 0);
    EXPECT_TRUE(log_.Contains("yesterday"));
}

}  // namespace
}  // namespace pawtel
