#include "model/floor_info.hpp"

#include <cmath>

#include "economy_fixture.hpp"
#include "model/dog_item_info.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class FloorInfoTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartGame();
    }

    // Opens floor 1 and buys levels until it reaches the level.
    FloorInfo& FirstFloorAt(int level) {
        // So much gold that the price does not decide whether an upgrade succeeds.
        Wallet().SetGold(1e30);
        FloorInfo& floor = Floor(1);
        // Opening already brings level 1, so FirstFloorAt(1) buys no upgrade and FirstFloorAt(2)
        // buys one.
        floor.TryUnlock(false, false);
        while (floor.Level() < level) {
            EXPECT_TRUE(floor.TryUpgrade());
        }
        return floor;
    }
};

TEST_F(FloorInfoTest, FreshFloorEarnsAndCostsNothing) {
    const FloorInfo& floor = Floor(1);
    EXPECT_EQ(floor.Level(), 0);
    EXPECT_EQ(floor.Gain(), 0);
    EXPECT_EQ(floor.GetPerSecondIncome(), 0);
    EXPECT_EQ(floor.GetUpgradeCost(), 0);
    EXPECT_EQ(floor.GetShowStep(), 1);
    EXPECT_EQ(floor.GetStepProgress(), 0);
}

// Having no price is not enough: a closed floor reports an upgrade cost of 0 and must still refuse
// the upgrade.
TEST_F(FloorInfoTest, TryUpgradeNeedsAnOpenFloorEvenWhenFree) {
    EXPECT_FALSE(Floor(1).TryUpgrade());
    EXPECT_EQ(Floor(1).Level(), 0);
}

TEST_F(FloorInfoTest, GainPriceAndCycleFollowTheLevel) {
    FloorInfo& floor = FirstFloorAt(1);
    EXPECT_EQ(floor.Gain(), 20);
    EXPECT_EQ(floor.GetUpgradeCost(), 120);
    floor.TryUpgrade();
    EXPECT_EQ(floor.Gain(), 34);
    EXPECT_EQ(floor.GetUpgradeCost(), 240);
    // Four dogs from level 9 on: ProductTime = 2 x 4 / speed 1, income = gain x 4 / 8.
    while (floor.Level() < 9) {
        floor.TryUpgrade();
    }
    EXPECT_EQ(floor.DogCount(), 4);
    EXPECT_DOUBLE_EQ(floor.ProductTime(), 8.0);
    EXPECT_DOUBLE_EQ(floor.GetPerSecondIncome(), floor.Gain() * 0.5);
}

// The gain follows the table's scale of the room and gain of the level, the price its scale, cost
// factor and level price, and a fractional price is rounded to the whole cash the wallet holds.
TEST_F(FloorInfoTest, GainAndPriceFollowTheRowsOfTheRoomAndTheLevel) {
    LoadTable<RefProduct>("product", "speed\nLv\tSpeed\tGain\tCost\n1\t1\t10\t1\n2\t1\t10.5\t1.15\n");
    LoadTable<RefFloor>(
        "floor",
        "floors\nFloorID\tFloorName\tFactory\tGrindRate\tTier\tUnlockTime\tFactoryType\tProductID"
        "\tProductType\tTipModel\n1\tROOM\t1\t3\t0.5\t0\tDog\t1\tMoney\t0\n"
        "2\tROOM\t1\t1\t1\t0\tDog\t1\tMoney\t0\n");
    Restart();
    FloorInfo& floor = FirstFloorAt(1);
    EXPECT_DOUBLE_EQ(floor.Gain(), std::pow(10.0, 0.5f) * 10.0 * 2.0);
    EXPECT_EQ(floor.GetUpgradeCost(), 1138.0) << "10^1.5 x 12 x 3 = 1138.4";
    EXPECT_TRUE(floor.TryUpgrade());
    EXPECT_DOUBLE_EQ(floor.Gain(), std::pow(10.0, 0.5f) * 10.5 * 2.0);
    EXPECT_EQ(floor.GetUpgradeCost(), 1309.0) << "x 1.15";
    EXPECT_EQ(Floor(2).GetUnlockCost(), 20000.0)
        << "10^3 x 2 x (3 x 3 + 1): the cost factor of the room below";
}

// The efficiency research makes the dogs of the first three rooms of a hotel finish their cycle
// sooner, so those rooms earn more each second; the rooms above keep their pace.
TEST_F(FloorInfoTest, EfficiencyShortensTheCycleOfTheFirstThreeRoomsOnly) {
    Wallet().SetGold(1e30);
    for (int id = 1; id <= 4; ++id) {
        ASSERT_TRUE(Floor(id).TryUnlock(true, false)) << id;
    }
    const float thirdBefore = Floor(3).ProductTime();
    const float fourthBefore = Floor(4).ProductTime();
    const double thirdIncome = Floor(3).GetPerSecondIncome();
    BuyResearch(4, 2);
    EXPECT_FLOAT_EQ(Floor(3).ProductTime(), thirdBefore / 2.0f) << "+100%: twice as fast";
    EXPECT_DOUBLE_EQ(Floor(3).GetPerSecondIncome(), thirdIncome * 2.0);
    EXPECT_FLOAT_EQ(Floor(4).ProductTime(), fourthBefore);
}

TEST_F(FloorInfoTest, LevelThreeAddsExactlyOneDog) {
    FloorInfo& floor = FirstFloorAt(2);
    MessageLog messages;
    // Listening starts at level 2, so the one message counted belongs to the step to level 3,
    // where the dogs go from one to two.
    messages.Listen(SendType::ProductInfoChange);
    floor.TryUpgrade();
    EXPECT_EQ(floor.DogCount(), 2);
    EXPECT_EQ(messages.Count(SendType::ProductInfoChange), 1u);
}

// Floor 1 prices level L at 120 x L: from level 1, three levels cost 120 + 240 + 360 = 720. The
// cases run in order on one floor, each raised to its level first.
TEST_F(FloorInfoTest, SeveralLevelsAreBoughtForTheirTotalOrNotAtAll) {
    struct Case {
        int from;
        double gold;
        int levels;
        bool bought;
        int affordable;
    };
    const Case cases[] = {
        {1, 719, 3, false, 2}, {1, 0, 1, false, 0},     {1, 1e30, 0, false, 24},
        {1, 720, 3, true, 3},  {23, 1e30, 3, false, 2}, {23, 1e30, 2, true, 2},
    };
    EXPECT_DOUBLE_EQ(FirstFloorAt(1).GetUpgradeCost(3), 720.0);
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << test.from << ", " << test.levels << " levels");
        FloorInfo& floor = FirstFloorAt(test.from);
        Wallet().SetGold(test.gold);
        EXPECT_EQ(floor.GetAffordableLevels(), test.affordable);
        const double total = floor.GetUpgradeCost(test.levels);
        EXPECT_EQ(floor.TryUpgrade(test.levels), test.bought);
        EXPECT_EQ(floor.Level(), test.bought ? test.from + test.levels : test.from);
        EXPECT_DOUBLE_EQ(Wallet().Gold(), test.bought ? test.gold - total : test.gold);
    }
}

// Every level's dogs and facility steps arrive when the levels are bought in one payment.
TEST_F(FloorInfoTest, AllLevelsInOnePaymentReachTheTopWithEightDogs) {
    FloorInfo& floor = FirstFloorAt(1);
    ASSERT_TRUE(floor.TryUpgrade(24));
    EXPECT_TRUE(floor.IsMax());
    EXPECT_EQ(floor.CurLevelStepLevel, 5);
    EXPECT_EQ(floor.GetShowStep(), 5);
    EXPECT_EQ(floor.DogCount(), 8);
}

TEST_F(FloorInfoTest, TopLevelIsMaxWithEightDogs) {
    FloorInfo& floor = FirstFloorAt(25);
    EXPECT_TRUE(floor.IsMax());
    EXPECT_FALSE(floor.CanUpgrade());
    EXPECT_EQ(floor.CurLevelStepLevel, 5);
    EXPECT_EQ(floor.GetStepProgress(), 1.0f);
    EXPECT_EQ(floor.GetShowStep(), 5);
    EXPECT_EQ(floor.DogCount(), 8);
    LocalSave::Flush();
    // The flush before it puts the state in the store. The floor is then fetched again, so the
    // eight dogs are read from the restarted game.
    Restart();
    EXPECT_EQ(Floor(1).DogCount(), 8);
}

TEST_F(FloorInfoTest, TenthFloorIdentity) {
    const FloorInfo& tenth = Floor(10);
    EXPECT_EQ(tenth.GetFloorID(), 10);
    EXPECT_EQ(tenth.GetFloorIndex(), 9);
    EXPECT_FALSE(tenth.IsPrestigeMax());
}

TEST_F(FloorInfoTest, PrestigeOnlyAtTheTopLevelBelowTheMaximum) {
    // Level 24 is one short of the top, so prestige is refused there and accepted after one more
    // upgrade.
    FloorInfo& floor = FirstFloorAt(24);
    EXPECT_FALSE(floor.PrestigeUpgrade());
    EXPECT_EQ(floor.PrestigeLv(), 0);
    floor.TryUpgrade();
    ASSERT_TRUE(floor.PrestigeUpgrade());
    // Floor 1 can be prestiged once.
    while (floor.Level() < 25) {
        floor.TryUpgrade();
    }
    EXPECT_FALSE(floor.PrestigeUpgrade());
    EXPECT_EQ(floor.PrestigeLv(), 1);
}

TEST_F(FloorInfoTest, PrestigeRestartsWithOneDogAndRecomputedIncome) {
    FloorInfo& floor = FirstFloorAt(25);
    ASSERT_TRUE(floor.PrestigeUpgrade());
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(floor.DogCount(), 1);
    EXPECT_EQ(floor.CurPrestigeProfit(), 2.0);
    EXPECT_EQ(floor.Gain(), 40);
    // The cycle and the income sums are those of one dog, not of the eight before.
    EXPECT_DOUBLE_EQ(floor.ProductTime(), 2.0);
    EXPECT_DOUBLE_EQ(Factory(1).FloorsPerSecondIncome(), 20.0);
    EXPECT_DOUBLE_EQ(FactoryMgr::Instance().FactorysPerSecondIncome(), 20.0);
    EXPECT_EQ(LocalSave::GetString("DogState1_0_7", "?"), "None");
}

TEST_F(FloorInfoTest, ZeroOrNegativeProductSpeedFallsBackToTheBaseSpeed) {
    const testing::ExpectedErrors expected({"is not a positive number; 0.55 used"});
    for (const char* speed : {"0", "-2"}) {
        LoadTable<RefProduct>("product",
                              std::string("speed\nLv\tSpeed\tGain\tCost\n1\t") + speed + "\t10\t1\n");
        FloorInfo& floor = Floor(1);
        Wallet().SetGold(0);
        floor.TryUnlock(false, false);
        floor.RefreshData();
        EXPECT_DOUBLE_EQ(floor.ProductTime(), 2.0 / FloorInfo::BASE_SPEED) << speed;
        EXPECT_GT(floor.GetPerSecondIncome(), 0.0);
    }
}

TEST_F(FloorInfoTest, UpgradeOfAFactoryNotOnShowAnnouncesOnlyTheIncome) {
    MessageLog messages;
    messages.Listen(SendType::FloorUpgrade);
    messages.Listen(SendType::TrySetTotalSecondIncome);
    // Factory 2 is put on show before floor 1 is touched, so both the opening and the upgrade
    // happen out of sight. The two income messages stand for these two steps.
    FactoryMgr::Instance().SetCurFactoryID(2);
    FirstFloorAt(2);
    EXPECT_EQ(messages.Count(SendType::FloorUpgrade), 0u);
    EXPECT_EQ(messages.Count(SendType::TrySetTotalSecondIncome), 2u);
}

TEST_F(FloorInfoTest, DesignEventsAreLogged) {
    FirstFloorAt(2);
    EXPECT_TRUE(log_.Contains("FactoryUnlock:0001"));
    EXPECT_TRUE(log_.Contains("FloorUnlock:0001"));
    EXPECT_TRUE(log_.Contains("FloorUpgrade:0001"));
}

}  // namespace
}  // namespace pawtel
