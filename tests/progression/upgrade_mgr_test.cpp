/*
 * Checks what an upgrade costs, what it adds and who may buy it, against the levels in the local
 * save and the money in the wallet. Levels are either written to the store and read back by Init,
 * or raised through TryUpgrade for money and through a ticket from OfferFreeUpgrade for an
 * advertisement. The current world decides which upgrades are listed, open and counted in
 * GetProfit. Bonuses feed back into other parts: a level can raise floor gains or lower the price
 * of further levels.
 */
#include "progression/upgrade_mgr.hpp"

#include <cmath>
#include <limits>

#include "growth_fixture.hpp"
#include "progression/upgrade_info.hpp"

namespace pawtel {
namespace {

class UpgradeMgrTest : public GrowthTest {
  protected:
    // The index must exist in the upgrade table, because the result is dereferenced at once.
    UpgradeInfo& Info(int index) { return *UpgradeMgr::Instance().GetInfo(index); }
    static std::vector<int> Ids(const std::vector<UpgradeInfo*>& list) {
        std::vector<int> ids;
        for (const UpgradeInfo* info : list) {
            ids.push_back(info->Index());
        }
        return ids;
    }
    // Raises levels through the store, as a save from another world would hold them.
    void StoredLevels(std::initializer_list<std::pair<int, int>> levels) {
        // Levels written here skip payment and the checks of TryUpgrade. Indexes that are not
        // named keep their stored level, so a later call in the same test adds to the earlier
        // ones.
        for (const auto& [index, level] : levels) {
            LocalSave::SetInt(SaveKeys::UpgradeLvKey(index), level);
        }
        // Init makes the manager read the levels again; without it the upgrades would keep those
        // they had.
        UpgradeMgr::Instance().Init();
    }
};

TEST_F(UpgradeMgrTest, FreshStoreHasNoBonus) {
    for (ProfitType type : {ProfitType::ConveyorSpeed, ProfitType::ProductPrice, ProfitType::Efficiency,
                            ProfitType::Revenue, ProfitType::AutoCollectTime, ProfitType::BoostTime,
                            ProfitType::ResearchCost, ProfitType::GoldProduct, ProfitType::FreeCash}) {
        EXPECT_EQ(UpgradeMgr::Instance().GetProfit(type), 0.0) << EnumName(type);
    }
    EXPECT_EQ(Info(1).Lv(), 0);
    EXPECT_EQ(UpgradeMgr::Instance().GetCanUpgradeCount(), 0);
}

TEST_F(UpgradeMgrTest, TableFaultsAreReportedOnceAtStart) {
    EXPECT_TRUE(log_.Contains("upgrade 6 names world 0, which is not in the world table"));
    EXPECT_FALSE(Info(6).CanUpgrade());
    // With the largest possible amount in the wallet, the refusal cannot come from a lack of
    // money.
    Wallet().SetGold(std::numeric_limits<double>::max());
    EXPECT_FALSE(Info(6).TryUpgrade());
    EXPECT_EQ(Info(6).Lv(), 0);
}

TEST_F(UpgradeMgrTest, ListsFollowTheWorld) {
    EXPECT_EQ(Ids(UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)), (std::vector<int>{1, 2, 3, 7}));
    EXPECT_EQ(Ids(UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic)), (std::vector<int>{4, 5}));
    EXPECT_TRUE(Info(1).IsUnLock());
    // Upgrade 2 is listed in the first world but locked there; it opens on entering the next one.
    EXPECT_FALSE(Info(2).IsUnLock());
    EXPECT_TRUE(Info(4).IsUnLock());
    FactoryMgr::Instance().EnterNextWorld();
    EXPECT_EQ(Ids(UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)), (std::vector<int>{2}));
    EXPECT_TRUE(Info(2).IsUnLock());
}

TEST_F(UpgradeMgrTest, OnlyThisWorldAndWorldZeroCount) {
    // Upgrade 1 gives 0.1 x 2 and upgrade 4 gives 0.25 in the first world, while the three levels
    // of upgrade 2 wait. In the next world upgrade 2 gives 0.1 x 3 in place of upgrade 1, and the
    // 0.25 stays.
    StoredLevels({{1, 2}, {2, 3}, {4, 1}});
    EXPECT_DOUBLE_EQ(UpgradeMgr::Instance().GetProfit(ProfitType::ProductPrice), 0.1 * 2 + 0.25);
    FactoryMgr::Instance().EnterNextWorld();
    EXPECT_DOUBLE_EQ(UpgradeMgr::Instance().GetProfit(ProfitType::ProductPrice), 0.1 * 3 + 0.25);
}

TEST_F(UpgradeMgrTest, PricesOfBothKinds) {
    // Cash: 10^(10 x (StartFactory - 1)) x BaseCost x 10^n x (1 + f), x = 0.86 x GrindRate a level.
    EXPECT_NEAR(Info(1).GetCost(), 186.0, 1e-5);
    // A StartFactory of 2 multiplies the price by 10^10, so the tolerance grows with it.
    EXPECT_NEAR(Info(2).GetCost(), 186.0e10, 1e6);
    StoredLevels({{1, 1}, {4, 2}});
    // The second level has x = 2 x 0.86 = 1.72, hence n = 1 and f = 0.72: 100 x 10 x 1.72 = 1720.
    EXPECT_NEAR(Info(1).GetCost(), 100.0 * 10.0 * 1.72, 1e-3);
    // Diamond prices climb in equal steps, 10, 15, then 20 for the third level, and take no part
    // in the cash formula.
    EXPECT_EQ(Info(4).GetCost(), 20.0);
    // Growth past the largest amount is held at it, as every amount of money is.
    EXPECT_EQ(Info(7).GetCost(), std::numeric_limits<double>::max());
}

TEST_F(UpgradeMgrTest, ProfitTexts) {
    struct Case {
        int index;
        int level;
        int lv;
        const char* text;
    };
    // The text covers the stored level plus the levels passed in: level 0 with 1 ahead reads +10%,
    // level 2 with 0 ahead reads +20%. The -150% shows that the text is not held to the limit that
    // prices have.
    const Case cases[] = {
        {1, 0, 1, "+10%"}, {1, 2, 0, "+20%"}, {1, 0, 0, "+0%"}, {3, 0, 3, "-150%"}, {5, 2, 0, "+10 min"},
    };
    for (const Case& c : cases) {
        StoredLevels({{c.index, c.level}});
        EXPECT_EQ(Info(c.index).GetProfitStr(c.lv), c.text) << c.index << " at " << c.level;
    }
    // The last case for upgrade 1 left it at level 0, so the +10% here is the worth of one level,
    // not its present bonus.
    EXPECT_EQ(Info(1).GetDesc(), "All rooms earn +10% more");
}

TEST_F(UpgradeMgrTest, BuyingWithCashIsSpendingAndRaisesTheFloors) {
    FloorInfo& floor = OpenFirstFloor();
    const double gainBefore = floor.Gain();
    std::vector<std::pair<MissionType, double>> missionValues;
    struct MissionListener {
        std::vector<std::pair<MissionType, double>>* values;
        void OnValue(MissionType type, double amount, int32_t) { values->emplace_back(type, amount); }
    } listener{&missionValues};
    // The scope is declared after the listener and its vector, so it is destroyed before them.
    MsgScope scope;
    scope.Register<&MissionListener::OnValue>(SendType::MissionValueAdd, &listener);
    MessageLog messages;
    messages.Listen(SendType::ResearchRefresh);

    Wallet().SetGold(1000);
    ASSERT_TRUE(Info(1).TryUpgrade());
    EXPECT_EQ(Wallet().Gold(), 1000 - 186);
    ASSERT_EQ(missionValues.size(), 1u);
    EXPECT_EQ(missionValues[0].first, MissionType::Spend);
    EXPECT_NEAR(missionValues[0].second, 186.0, 1e-5);
    EXPECT_EQ(messages.Count(SendType::ResearchRefresh), 1u);
    EXPECT_NEAR(floor.Gain() / gainBefore, 1.1, 0.05);
    // The flush comes before the stored text is read, so the check sees the level already written
    // out.
    LocalSave::Flush();
    EXPECT_EQ(Stored("1_UpgradeLv"), "1");

    Wallet().SetDiamond(10);
    ASSERT_TRUE(Info(4).TryUpgrade());
    EXPECT_EQ(Wallet().Diamond(), 0);
    Quit();
    RestartAll();
    EXPECT_EQ(Info(1).Lv(), 1);
    EXPECT_EQ(Info(4).Lv(), 1);
}

TEST_F(UpgradeMgrTest, EveryPaidPathChecksAtTheMomentOfBuying) {
    struct Case {
        const char* why;
        int index;
        int storedLevel;
        double gold;
    };
    // Each case leaves one reason to refuse. The first two have far more gold than needed, and the
    // last is 1 short of 186 and puts upgrade 1 back from level 3 to 0.
    const Case cases[] = {
        {"locked in this world", 2, 0, 1e30},
        {"at its maximum", 1, 3, 1e30},
        {"not affordable", 1, 0, 185},
    };
    for (const Case& c : cases) {
        StoredLevels({{c.index, c.storedLevel}});
        Wallet().SetGold(c.gold);
        EXPECT_FALSE(Info(c.index).TryUpgrade()) << c.why;
        EXPECT_EQ(Info(c.index).Lv(), c.storedLevel) << c.why;
        EXPECT_EQ(Wallet().Gold(), c.gold) << c.why;
    }
}

TEST_F(UpgradeMgrTest, AFreeLevelIsGivenOncePerOffer) {
    UpgradeInfo& info = Info(1);
    // 100 is below the price of 186; an affordable level would not be offered free.
    Wallet().SetGold(100);
    const uint32_t ticket = info.OfferFreeUpgrade();
    ASSERT_NE(ticket, 0u);
    EXPECT_TRUE(info.TakeFreeUpgrade(ticket));
    EXPECT_EQ(info.Lv(), 1);
    EXPECT_EQ(Wallet().Gold(), 100);
    // A second reward notice for the same advertisement.
    EXPECT_FALSE(info.TakeFreeUpgrade(ticket));
    EXPECT_EQ(info.Lv(), 1);
    EXPECT_TRUE(log_.Contains("UpgradeInfo 1: free level not given, this offer was already used"));

    // The level bought with cash while the advertisement played: the reward finds it spent.
    const uint32_t second = info.OfferFreeUpgrade();
    // The purchase raises the level from 1 to 2 and uses up the open offer, so the late reward
    // does not lead to level 3.
    Wallet().SetGold(1e6);
    ASSERT_TRUE(info.TryUpgrade());
    EXPECT_FALSE(info.TakeFreeUpgrade(second));
    EXPECT_EQ(info.Lv(), 2);
}

TEST_F(UpgradeMgrTest, FreeLevelsAreOfferedOnlyWhenTheyCannotBeBought) {
    Wallet().SetGold(1e30);
    EXPECT_EQ(Info(1).CanFreeUpgradeCount(), 0);
    EXPECT_EQ(Info(1).OfferFreeUpgrade(), 0u);
    Wallet().SetGold(0);
    EXPECT_EQ(Info(2).OfferFreeUpgrade(), 0u) << "locked";
    EXPECT_EQ(Info(4).OfferFreeUpgrade(), 0u) << "diamond upgrades have no free level";
    // Two of three levels are stored, so the free one reaches the maximum and no further offer
    // follows.
    StoredLevels({{1, 2}});
    const uint32_t ticket = Info(1).OfferFreeUpgrade();
    ASSERT_NE(ticket, 0u);
    EXPECT_TRUE(Info(1).TakeFreeUpgrade(ticket));
    EXPECT_TRUE(Info(1).IsMax());
    EXPECT_EQ(Info(1).OfferFreeUpgrade(), 0u);
}

TEST_F(UpgradeMgrTest, AFreeLevelWaitsForNothingThatChangedMeanwhile) {
    Wallet().SetGold(0);
    const uint32_t ticket = Info(1).OfferFreeUpgrade();
    // The world changes between offer and reward, so a valid ticket alone is not enough: the lock
    // is checked again when the level is taken.
    FactoryMgr::Instance().EnterNextWorld();
    EXPECT_FALSE(Info(1).TakeFreeUpgrade(ticket));
    EXPECT_EQ(Info(1).Lv(), 0);
    EXPECT_TRUE(log_.Contains("free level not given, the upgrade is locked in this world"));
}

TEST_F(UpgradeMgrTest, TheResearchDiscountNeverMakesPricesFree) {
    StoredLevels({{3, 1}});
    EXPECT_NEAR(Info(1).GetCost(), 186.0 * 0.5, 1e-4);
    EXPECT_FALSE(log_.Contains("research discount"));
    // Each level takes off 50%, so two would make the price 0. The factor is held at
    // MIN_COST_FACTOR instead, and the third level, at 150%, still leaves a price above 0.
    StoredLevels({{3, 2}});
    EXPECT_DOUBLE_EQ(Info(1).GetCost(), std::round(186.0 * UpgradeInfo::MIN_COST_FACTOR)) << "whole cash";
    EXPECT_TRUE(log_.Contains("UpgradeMgr: research discount 1 would bring prices to 0"));
    StoredLevels({{3, 3}});
    EXPECT_GT(Info(1).GetCost(), 0.0);
}

// Several levels bought at once cost what buying them one by one would, paid in one payment: a
// research discount counts each level as it comes, and the wallet must pay all of them.
TEST_F(UpgradeMgrTest, SeveralLevelsAreOnePaymentOfWhatEachLevelCosts) {
    std::vector<double> spent;
    struct SpendListener {
        std::vector<double>* values;
        void OnValue(MissionType type, double amount, int32_t) {
            // Other mission types can arrive by the same message, so only spending is collected.
            if (type == MissionType::Spend) {
                values->push_back(amount);
            }
        }
    } listener{&spent};
    MsgScope scope;
    scope.Register<&SpendListener::OnValue>(SendType::MissionValueAdd, &listener);
    MessageLog messages;
    messages.Listen(SendType::ResearchRefresh);

    const double two = Info(1).GetCost(2);
    EXPECT_NEAR(two, 186.0 + 1720.0, 1e-3);
    // Two levels cost about 186 + 1720 = 1906. The wallet gets a little less, which covers the
    // first level but not both, and the request for two is refused whole instead of buying one.
    Wallet().SetGold(std::floor(two) - 1.0);
    EXPECT_EQ(Info(1).GetAffordableLevels(), 1);
    EXPECT_FALSE(Info(1).TryUpgrade(2)) << "the wallet pays one of the two";
    EXPECT_EQ(Info(1).Lv(), 0);
    EXPECT_EQ(Wallet().Gold(), std::floor(two) - 1.0);
    Wallet().SetGold(std::ceil(two));
    EXPECT_EQ(Info(1).GetAffordableLevels(), 2);
    ASSERT_TRUE(Info(1).TryUpgrade(2));
    EXPECT_EQ(Info(1).Lv(), 2);
    EXPECT_NEAR(Wallet().Gold(), 0.0, 1.0);
    EXPECT_EQ(spent.size(), 1u) << "one payment";
    EXPECT_EQ(messages.Count(SendType::ResearchRefresh), 1u);
    // At level 2 of 3 one level is left, so this asks for two.
    EXPECT_FALSE(Info(1).TryUpgrade(Info(1).LevelsLeft() + 1)) << "more levels than are left";
    EXPECT_FALSE(Info(1).TryUpgrade(0));

    Wallet().SetDiamond(25);
    EXPECT_EQ(Info(4).GetCost(2), 10.0 + 15.0);
    ASSERT_TRUE(Info(4).TryUpgrade(2));
    EXPECT_EQ(Wallet().Diamond(), 0);

    // The discount row lowers the price of its own next level: two at once cost what two in a
    // row do.
    Wallet().SetGold(1e12);
    // The joint price is read before buying, since each purchase changes the level it starts from.
    // The first level already halves the price of the second.
    const double together = Info(3).GetCost(2);
    ASSERT_TRUE(Info(3).TryUpgrade());
    ASSERT_TRUE(Info(3).TryUpgrade());
    EXPECT_NEAR(1e12 - Wallet().Gold(), together, together * 1e-6);
}

}  // namespace
}  // namespace pawtel
