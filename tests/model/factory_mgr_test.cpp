/*
 * Checks where a first start stands, how worlds are entered in order and how the two timed effects
 * run out. The effects are started by messages, which reach the manager that StartGame built, and
 * Play then carries them to their end frame by frame. No floor is open after SetUp, so a test that
 * needs income buys floor 1 itself.
 */
#include "model/factory_mgr.hpp"

#include "economy_fixture.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class FactoryMgrTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartGame();
    }
    FactoryMgr& Mgr() { return FactoryMgr::Instance(); }
};

TEST_F(FactoryMgrTest, FirstStartStoresNothing) {
    EXPECT_EQ(Mgr().CurFactoryID(), 1);
    EXPECT_EQ(Mgr().CurWorldID(), 100);
    EXPECT_FALSE(LocalSave::HasKey("CURRENT_FACTORY_ID_KEY"));
    EXPECT_FALSE(Mgr().IsShowPreWorld());
    EXPECT_EQ(Mgr().GetWorldID(2), 101);
    // Factory 9 lies in no world of the table; the answer is then the last world.
    EXPECT_EQ(Mgr().GetWorldID(9), 101);
}

TEST_F(FactoryMgrTest, EnteringWorldsForwardAndNotPastTheLast) {
    const testing::ExpectedErrors expected({"EnterNextWorld: there is no world 102 after world 101"});
    MessageLog messages;
    messages.Listen(SendType::WorldChange);
    messages.Listen(SendType::FactoryChange);
    ASSERT_TRUE(Mgr().EnterNextWorld());
    EXPECT_EQ(messages.kinds, (std::vector<SendType>{SendType::WorldChange, SendType::FactoryChange}));
    EXPECT_EQ(LocalSave::GetInt("CUR_WORLD_ID_KEY", 0), 101);
    EXPECT_EQ(LocalSave::GetInt("CURRENT_FACTORY_ID_KEY", 0), 2);
    // World 101 is the last, so the call is refused with an error line and both ids stay as they
    // were.
    EXPECT_FALSE(Mgr().EnterNextWorld());
    EXPECT_EQ(Mgr().CurWorldID(), 101);
    EXPECT_EQ(Mgr().CurFactoryID(), 2);
    EXPECT_TRUE(log_.Contains("EnterNextWorld"));
}

TEST_F(FactoryMgrTest, SpeedBoostTriplesIncomeForFiveMinutes) {
    Wallet().SetGold(1e9);
    Floor(1).TryUnlock(false, false);
    const double normal = Mgr().FactorysPerSecondIncome();
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_DOUBLE_EQ(Mgr().FactorysPerSecondIncome(), 3 * normal);
    EXPECT_EQ(Mgr().GetBoostTime(), 300);
    // 18006 frames, six past the 300 s, leave room for rounding in the summed frame times.
    Play(300.1);
    EXPECT_FALSE(Mgr().BoostOpen);
    EXPECT_DOUBLE_EQ(Mgr().FactorysPerSecondIncome(), normal);
}

TEST_F(FactoryMgrTest, AutoCollectMovesCoinEverySecondForTenMinutes) {
    Wallet().SetGold(0);
    Floor(1).TryUnlock(false, false);
    Send::SendMsg(SendType::OpenAutoCollect);
    Play(60);
    EXPECT_GT(Wallet().Gold(), 0);
    // With a collect each second, at most one cycle's gain can be waiting.
    EXPECT_LE(Factory(1).Coin(), Floor(1).Gain());
    // 60 + 541 s ends one second past the ten minutes.
    Play(541);
    EXPECT_FALSE(Mgr().AutoCollect);
}

// Each level of the research adds a minute to every run of the speed boost and of the automatic
// collection, and the time left shown counts it.
TEST_F(FactoryMgrTest, ResearchLengthensTheSpeedBoostAndTheAutomaticCollection) {
    struct Case {
        const char* name;
        int research;
        SendType start;
        bool FactoryMgr::*running;
        int (FactoryMgr::*left)() const;
        int normalSeconds;
    };
    const Case cases[] = {
        {"speed boost", 6, SendType::OpenBoost, &FactoryMgr::BoostOpen, &FactoryMgr::GetBoostTime, 300},
        {"automatic collection", 5, SendType::OpenAutoCollect, &FactoryMgr::AutoCollect,
         &FactoryMgr::GetCollectTime, 600},
    };
    Wallet().SetGold(1e9);
    Floor(1).TryUnlock(false, false);
    for (const Case& c : cases) {
        BuyResearch(c.research, 2);
        Send::SendMsg(c.start);
        // Two levels of a minute each add 120 s: the speed boost runs 420 s, so it is still on at
        // 360 s and over at 421 s.
        EXPECT_EQ((Mgr().*c.left)(), c.normalSeconds + 120) << c.name;
        Play(c.normalSeconds + 60);
        EXPECT_TRUE(Mgr().*c.running) << c.name << " runs on past its normal length";
        Play(61);
        EXPECT_FALSE(Mgr().*c.running) << c.name << " ends two minutes later";
    }
}

}  // namespace
}  // namespace pawtel
