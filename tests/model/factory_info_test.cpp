/*
 * Follows a factory's uncollected coin and its dogs through play, time away and restarts. Floor 1
 * is bought and stored before each test; Play moves frames, clock and saving together, while
 * Restart drops the managers and rebuilds them from the store alone. What was neither flushed nor
 * played long enough to be committed is therefore lost, and the kill tests rely on that.
 */
#include "model/factory_info.hpp"

#include <string>

#include "economy_fixture.hpp"
#include "model/dog_item_info.hpp"
#include "model/product_info.hpp"
#include "progression/boost_info.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class FactoryInfoTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartWithFirstFloor();
        // Puts the bought floor in the store, so that a Restart without a Flush of its own still
        // finds it.
        LocalSave::Flush();
    }
};

TEST_F(FactoryInfoTest, CoinIsRoundedHalfToEven) {
    const std::pair<double, double> cases[] = {
        {7.5, 8}, {6.5, 6}, {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max()}};
    for (const auto& [assigned, held] : cases) {
        Factory(1).SetCoin(assigned);
        EXPECT_EQ(Factory(1).Coin(), held);
    }
}

TEST_F(FactoryInfoTest, CreditsAreMultipliedByTheRunningBoosts) {
    BoostMgr::Instance().AddBoost(1, true, false);
    BoostMgr::Instance().AddBoost(2, true, false);
    Factory(1).SetCoin(0);
    // The x2 and x4 boosts add up to x6, so 20 becomes 120; multiplied together they would give
    // 160.
    Factory(1).AddCoin(20);
    EXPECT_EQ(Factory(1).Coin(), 120);
}

TEST_F(FactoryInfoTest, UncollectedCoinGoesOutWithTheRegularCommit) {
    Play(14);
    const double earned = Factory(1).Coin();
    ASSERT_GT(earned, 0);
    Play(1.1);
    const double committed = std::stod(Stored("Factory_FACTORY_COIN_KEY1"));
    Restart();
    EXPECT_GT(Factory(1).Coin(), 0);
    EXPECT_EQ(Factory(1).Coin(), committed);
}

TEST_F(FactoryInfoTest, AKillAroundACollectNeverCountsTheMoneyTwice) {
    // Killed in the same second as the collect, or after the next commit.
    for (double afterCollect : {1.0 / 60.0, 1.1}) {
        Restart();
        Wallet().SetGold(0);
        Play(40);
        // Noted before the collect: the same money must turn up afterwards in the wallet or in the
        // factory, not in both.
        const double coin = Factory(1).Coin();
        ASSERT_GT(coin, 40);
        FactoryMgr::Instance().CollectCurrentFactory();
        Play(afterCollect);
        Restart();
        // Either the collect reached the store whole, or nothing of it did.
        if (Wallet().Gold() == coin) {
            EXPECT_LT(Factory(1).Coin(), coin) << afterCollect;
        } else {
            EXPECT_EQ(Wallet().Gold(), 0) << afterCollect;
            EXPECT_LE(Factory(1).Coin(), coin) << afterCollect;
        }
    }
    // A second after the collect it is in the store.
    EXPECT_GT(Wallet().Gold(), 0);
}

TEST_F(FactoryInfoTest, OfflineGainCountsTheBoostsOnce) {
    // Income 10/s; a x2 boost ran the whole absence and still runs at the return.
    BoostMgr::Instance().AddBoost(1, true, false);
    // Clears earlier earnings, so the coin after the return is the offline credit alone.
    Factory(1).SetCoin(0);
    Quit();
    clock_.Advance(100);
    Restart();
    ASSERT_DOUBLE_EQ(Factory(1).FloorsPerSecondIncome(), 10.0);
    OfflineMgr::Instance().OnPause(false);
    // 10/s for 100 s, doubled by the boost, at a rate of 0.1, makes 200; counting the boost twice
    // would make 400.
    EXPECT_EQ(Factory(1).Coin(), 2 * 10 * 100 * 0.1);
    EXPECT_EQ(FactoryMgr::Instance().LastOfflineCredit(), Factory(1).Coin())
        << "what the return tells the player";
    EXPECT_EQ(OfflineMgr::Instance().LastAwaySeconds(), 100);
}

TEST_F(FactoryInfoTest, OfflineGainNeedsTimeAndIncome) {
    for (int64_t seconds : {0, -5}) {
        Factory(1).SetCoin(0);
        EXPECT_EQ(Factory(1).OffTimeGain(seconds), 0.0);
        EXPECT_EQ(Factory(1).Coin(), 0);
    }
    // Factory 2 has no floor open, so even 300 s away earn nothing.
    Factory(2).OffTimeGain(300);
    EXPECT_EQ(Factory(2).Coin(), 0);
}

TEST_F(FactoryInfoTest, ProductPoolReusesAFreeProduct) {
    ProductInfo* first = Factory(1).GetProductInfo();
    EXPECT_EQ(Factory(1).GetProductInfo(), first);
    EXPECT_EQ(first->SID, "Product_0");
}

TEST_F(FactoryInfoTest, IncomeIsTheSumOfTheOpenFloors) {
    Floor(2).TryUnlock(false, false);
    Floor(2).TryUpgrade();
    EXPECT_DOUBLE_EQ(Factory(1).FloorsPerSecondIncome(),
                     Floor(1).GetPerSecondIncome() + Floor(2).GetPerSecondIncome());
    // Factory 1 is the only one with open floors, so the total equals its income.
    EXPECT_DOUBLE_EQ(FactoryMgr::Instance().FactorysPerSecondIncome(), Factory(1).FloorsPerSecondIncome());
}

TEST_F(FactoryInfoTest, DogsComeBackInPlaceAndProduceAfterTheirDelay) {
    Play(12);
    ASSERT_EQ(Floor(1).GetDogInfo(0)->State, DogState::InPoint);
    LocalSave::Flush();
    Restart();
    DogItemInfo& dog = *Floor(1).GetDogInfo(0);
    // The stored InPoint comes back as a flag while State waits at None; the dog is at its spot
    // again within 3.1 s.
    EXPECT_EQ(dog.State, DogState::None);
    EXPECT_TRUE(dog.IsStartInPoint());
    Play(3.1);
    EXPECT_EQ(dog.State, DogState::InPoint);
}

TEST_F(FactoryInfoTest, UnknownStoredDogStateReadsAsNone) {
    const testing::ExpectedErrors expected({"DogState1_0_0 holds \"Flying\", not a DogState; read as None"});
    LocalSave::SetString("DogState1_0_0", "Flying");
    LocalSave::Flush();
    Restart();
    // Read as None, the dog gets no place back and sets out on its path again.
    EXPECT_EQ(Floor(1).GetDogInfo(0)->State, DogState::ToPointInPath);
    EXPECT_TRUE(log_.Contains("Flying"));
}

TEST_F(FactoryInfoTest, ADelayedRestoreOfADiscardedDogDoesNothing) {
    Wallet().SetGold(1e30);
    while (Floor(1).Level() < 25) {
        Floor(1).TryUpgrade();
    }
    Play(30);
    LocalSave::Flush();
    Restart();
    Wallet().SetGold(1e30);
    // No frame has run since Restart, so the delayed restores are still pending when the prestige
    // cuts the dogs to one.
    ASSERT_TRUE(Floor(1).PrestigeUpgrade());
    Play(3.1);
    EXPECT_EQ(Floor(1).DogCount(), 1);
    EXPECT_EQ(LocalSave::GetString("DogState1_0_7", "?"), "None");
}

TEST_F(FactoryInfoTest, WalkingDogSlowsDownNearItsSpot) {
    DogItemInfo dog(0);
    dog.SetData(&Floor(1));
    dog.PathTargetDis = 80;
    Time::BeginFrame(0.1f);
    dog.m_Update(1);
    // Far from the target a 0.1 s frame moves the dog 1.2; with 10 of the 80 left it moves only
    // 0.3.
    EXPECT_FLOAT_EQ(dog.PathDis, 1.2f);
    dog.PathDis = 70;
    dog.m_Update(1);
    EXPECT_FLOAT_EQ(dog.PathDis, 70.3f);
}

}  // namespace
}  // namespace pawtel
