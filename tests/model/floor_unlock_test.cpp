#include "economy_fixture.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

// Floors 1 and 2 open at once; floor 3 has a 10-minute countdown.
class FloorUnlockTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartGame();
        OpenFirstTwo();
    }

    // Returns void because the ASSERT macros of GoogleTest can leave a function early only if it
    // has no return value. The same goes for StartFloor3.
    void OpenFirstTwo() {
        Wallet().SetGold(1e9);
        ASSERT_TRUE(Floor(1).TryUnlock(false, false));
        ASSERT_TRUE(Floor(2).TryUnlock(false, false));
    }

    // Floor 3's countdown started at START + 0.
    void StartFloor3() {
        // The first TryUnlock returns false although it acts: it takes the price and starts the
        // countdown. False here means "not open yet".
        ASSERT_FALSE(Floor(3).TryUnlock(false, false));
        ASSERT_EQ(Floor(3).State, FloorState::WaitCutDown);
    }
};

TEST_F(FloorUnlockTest, NewGameStates) {
    EXPECT_EQ(Floor(3).State, FloorState::CanUnlock);
    EXPECT_EQ(Floor(4).State, FloorState::Lock);
    // Nothing was flushed, so the restart drops the two opened floors and shows the states of a
    // new game.
    Restart();
    EXPECT_EQ(Floor(1).State, FloorState::CanUnlock);
    EXPECT_EQ(Floor(2).State, FloorState::Lock);
    EXPECT_EQ(Floor(11).State, FloorState::CanUnlock);
    EXPECT_EQ(Factory(1).GetLastFloor(false), &Floor(1));
    // With true, floors that are not open are left out, so a new game has no last floor and the
    // result is null.
    EXPECT_EQ(Factory(1).GetLastFloor(true), nullptr);
    EXPECT_EQ(Factory(1).GetUnlockFloorCount(), 0);
    EXPECT_FALSE(Factory(1).IsUnlock());
}

TEST_F(FloorUnlockTest, PricesFollowTheFloorBelow) {
    EXPECT_EQ(Floor(1).GetUnlockCost(), 0);
    EXPECT_EQ(Floor(3).GetUnlockCost(), 80000);
    // Factory 2 is not the first of the current world, so its first floor has a price.
    EXPECT_EQ(Floor(11).GetUnlockCost(), 1e12 * 2 * 4);
}

// Opening after the countdown is a second purchase at the same price; without it nothing opens.
TEST_F(FloorUnlockTest, ThePriceIsTakenAgainWhenTheFloorOpensAfterItsCountdown) {
    const double before = Wallet().Gold();
    StartFloor3();
    EXPECT_EQ(Wallet().Gold(), before - 80000);
    clock_.Advance(600);
    Play(1.1);
    EXPECT_EQ(Floor(3).State, FloorState::CompleteCutDown);
    Wallet().SetGold(79999);
    EXPECT_FALSE(Floor(3).TryUnlock(false, false));
    EXPECT_EQ(Floor(3).State, FloorState::CompleteCutDown);
    EXPECT_EQ(Wallet().Gold(), 79999);
    Wallet().SetGold(80000);
    EXPECT_TRUE(Floor(3).TryUnlock(false, false));
    EXPECT_EQ(Floor(3).Level(), 1);
    EXPECT_EQ(Wallet().Gold(), 0);
}

TEST_F(FloorUnlockTest, NothingOpensOutOfOrderOrBeforeItsEnd) {
    Wallet().SetGold(1e12);
    EXPECT_FALSE(Floor(4).TryUnlock(false, false));
    EXPECT_EQ(Floor(4).State, FloorState::Lock);
    StartFloor3();
    const double gold = Wallet().Gold();
    EXPECT_FALSE(Floor(3).TryUnlock(false, false));
    // While the countdown runs, neither value of the first argument opens the floor or takes gold.
    EXPECT_FALSE(Floor(3).TryUnlock(true, false));
    EXPECT_EQ(Floor(3).Level(), 0);
    EXPECT_EQ(Wallet().Gold(), gold);
    // Floor 2 is already open, and opening it again is refused as well.
    EXPECT_FALSE(Floor(2).TryUnlock(false, false));
}

TEST_F(FloorUnlockTest, CountdownProgressAndSkipPrice) {
    StartFloor3();
    clock_.Advance(300);
    EXPECT_DOUBLE_EQ(Floor(3).GetUnlockTimeProgress(), 0.5);
    EXPECT_EQ(Floor(3).GetSkipUnlockTimeCost(), 30);
    EXPECT_EQ(Floor(3).GetUnlockSecondsLeft(), 300);
}

TEST_F(FloorUnlockTest, SkipWithDiamondsChargesOnlyWhenItActs) {
    struct Case {
        double diamonds;
        bool skipped;
        double left;
    };
    const Case cases[] = {{54, false, 54}, {55, true, 0}};
    for (const Case& c : cases) {
        Restart();
        OpenFirstTwo();
        StartFloor3();
        Wallet().SetDiamond(c.diamonds);
        EXPECT_EQ(Floor(3).TrySkipUnlockTime(UnLockType::Diamond), c.skipped) << c.diamonds;
        EXPECT_EQ(Wallet().Diamond(), c.left);
        EXPECT_EQ(Floor(3).State, c.skipped ? FloorState::CompleteCutDown : FloorState::WaitCutDown);
    }
    EXPECT_DOUBLE_EQ(Floor(3).GetUnlockTimeProgress(), 1.0);
    // Nothing is running any more: a second skip neither acts nor charges.
    Wallet().SetDiamond(100);
    EXPECT_FALSE(Floor(3).TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_EQ(Wallet().Diamond(), 100);
    EXPECT_FALSE(Floor(4).TrySkipUnlockTime(UnLockType::AD));
}

TEST_F(FloorUnlockTest, SkippingAFreeFloorOpensTheFactoryWithoutGold) {
    // Entering world 101 makes factory 2 the world's first: its first floor is free.
    Floor(1).TryUpgrade();
    FactoryMgr::Instance().EnterNextWorld();
    Wallet().SetGold(0);
    ASSERT_FALSE(Floor(11).TryUnlock(false, false));
    ASSERT_EQ(Floor(11).State, FloorState::WaitCutDown);
    EXPECT_TRUE(Floor(11).TrySkipUnlockTime(UnLockType::AD));
    // The skip opens this floor in one go, while floor 3 stops at CompleteCutDown and needs
    // another TryUnlock.
    EXPECT_EQ(Floor(11).Level(), 1);
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Floor(12).State, FloorState::CanUnlock);
}

TEST_F(FloorUnlockTest, AFactoryNotOnShowOpensItsNextFloor) {
    Wallet().SetGold(1e14);
    ASSERT_FALSE(Floor(11).TryUnlock(false, false));
    clock_.Advance(301);
    // Factory 2 is in another world and not ticked: the owner re-checks it as the panel would.
    // It opens by itself once its price can be paid again.
    Wallet().SetGold(0);
    Floor(11).CheckUnlockTimeProgress();
    EXPECT_EQ(Floor(11).State, FloorState::WaitCutDown);
    Wallet().SetGold(8e12);
    Floor(11).CheckUnlockTimeProgress();
    EXPECT_EQ(Floor(11).State, FloorState::Unlock);
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Floor(12).State, FloorState::CanUnlock);
}

TEST_F(FloorUnlockTest, CountdownSurvivesARestartAndEndsAtTheFirstCheck) {
    StartFloor3();
    LocalSave::Flush();
    clock_.Advance(700);
    Restart();
    // The restart restores the running countdown as it was stored. That 700 seconds have passed,
    // more than the 600 needed, is noticed in the first frames played.
    EXPECT_EQ(Floor(3).State, FloorState::WaitCutDown);
    Play(1.1);
    EXPECT_EQ(Floor(3).State, FloorState::CompleteCutDown);
}

TEST_F(FloorUnlockTest, ClockMovedBackRestartsTheCountdownInsteadOfFreezingIt) {
    StartFloor3();
    clock_.Advance(-100000);
    Play(1.1);
    // The start now lies in the future, so the countdown begins again at its full 600 seconds
    // instead of waiting for the clock to catch up.
    EXPECT_EQ(Floor(3).GetUnlockSecondsLeft(), 600);
    clock_.Advance(600);
    Play(1.1);
    EXPECT_EQ(Floor(3).State, FloorState::CompleteCutDown);
}

TEST_F(FloorUnlockTest, ZeroOrNegativeCountdownLengthOpensAtOnce) {
    // The table gives only the columns the countdown reads; the others are logged as missing.
    const testing::ExpectedErrors expected({"表\"RefFloor\"：第", "枚举不存在这个值, 将返回一个默认值"});
    for (const char* minutes : {"0", "-4"}) {
        Restart();
        const std::string floors = std::string("f\nFloorID\tFactory\tGrindRate\tUnlockTime\n1\t1\t1\t") +
                                   minutes + "\n2\t1\t1\t" + minutes + "\n";
        LoadTable<RefFloor>("floor", floors);
        Restart();
        Wallet().SetGold(1e9);
        EXPECT_TRUE(Floor(1).TryUnlock(false, false)) << minutes;
        EXPECT_TRUE(Floor(2).TryUnlock(false, false)) << minutes;
        EXPECT_EQ(Floor(2).TotalUnlockTime(), 0.0);
    }
}

}  // namespace
}  // namespace pawtel
