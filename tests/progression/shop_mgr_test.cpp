/*
 * Checks what shop offers cost, what they give and when they are refused. Each test starts the
 * managers on a shop table, fills the wallet, clicks an offer and compares the returned purchase
 * with the wallet, the log and the messages sent. Param is the price and Value the content: a
 * boost id for Boost, seconds of income for TimeWarp. A changed table takes effect only once the
 * item list is built again, by StartAll or InitList.
 */
#include "progression/shop_mgr.hpp"

#include "core/util.hpp"
#include "model/tool_mgr.hpp"
#include "progression/boost_timer.hpp"
#include "progression/shop_item_info.hpp"
#include "reward_fixture.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class ShopMgrTest : public RewardTest {
  protected:
    ShopItemInfo& Item(int id) { return *ShopMgr::Instance().GetItem(id); }
};

// One offer of each way to pay, bought with the wallet given.
TEST_F(ShopMgrTest, EachWayToPay) {
    const testing::ExpectedErrors expected(
        {"not define type:AD", "shop item 6 has a price below 0, sold for 0", "taskinfo is null:7"});
    LoadTable<RefShop>("shop",
                       "shop\nItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n"
                       "1\tNone\tBoost\t50\t1\tfree\n"
                       "2\tGold\tBoost\t500\t1\tcash\n"
                       "3\tDiamond\tBoost\t10\t1\tgems\n"
                       "4\tTask\tBoost\t7\t1\ttask\n"
                       "5\tAD\tBoost\t0\t1\tad\n"
                       "6\tDiamond\tBoost\t-5\t1\tbroken price\n");
    struct Case {
        int id;
        double gold, diamond;
        bool bought;
        double goldAfter, diamondAfter;
        // Expected either as the purchase's tip or as text in the log, since some refusals are
        // only logged.
        const char* tipOrLog;
    };
    // A price of 500 leaves 100 of 600 and is refused at 499 with nothing taken. The price of -5
    // is sold for 0, so the 3 diamonds neither shrink nor grow.
    const Case cases[] = {
        {1, 0, 0, true, 0, 0, "Get free Boost!"},
        {2, 600, 0, true, 100, 0, "Get cash Boost!"},  // the cash is taken, not only checked
        {2, 499, 0, false, 499, 0, ""},
        {3, 0, 10, true, 0, 0, "Get gems Boost!"},
        {3, 0, 9, false, 0, 9, "Not much diamonds"},
        {4, 1e6, 1e6, false, 1e6, 1e6, "taskinfo is null:7"},
        {5, 1e6, 1e6, false, 1e6, 1e6, "not define type:AD"},
        {6, 0, 3, true, 0, 3, "Get broken price Boost!"},
    };
    StartAll();
    for (const Case& c : cases) {
        Wallet().SetGold(c.gold);
        Wallet().SetDiamond(c.diamond);
        // Keeps a message logged by an earlier case from satisfying this one.
        log_.Clear();
        const ShopPurchase purchase = Item(c.id).OnClick();
        EXPECT_EQ(purchase.bought, c.bought) << c.id;
        EXPECT_EQ(Wallet().Gold(), c.goldAfter) << c.id;
        EXPECT_EQ(Wallet().Diamond(), c.diamondAfter) << c.id;
        EXPECT_TRUE(purchase.tip == c.tipOrLog || log_.Contains(c.tipOrLog)) << c.id << " " << purchase.tip;
    }
}

TEST_F(ShopMgrTest, CashOfferCanBeBoughtOnlyWhileItCanBePaid) {
    LoadTable<RefShop>(
        "shop", "shop\nItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n2\tGold\tBoost\t500\t1\tcash\n");
    StartAll();
    Wallet().SetGold(1200);
    int bought = 0;
    for (int i = 0; i < 5; ++i) {
        bought += Item(2).OnClick().bought ? 1 : 0;
    }
    // 1200 falls to 700 and then 200, and the three remaining clicks are refused.
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(Wallet().Gold(), 200.0);
    // Both purchases add their 5 minutes to the same timer, so it ends 600 seconds after the start
    // instead of restarting at 300.
    EXPECT_EQ(BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->TotalTime(),
              static_cast<int64_t>(START) + 600);
}

TEST_F(ShopMgrTest, BoostOfferWithoutBoostRecordTakesNothing) {
    const testing::ExpectedErrors expected({"BoostInfo is null!"});
    LoadTable<RefShop>(
        "shop", "shop\nItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n9\tDiamond\tBoost\t10\t77\tghost\n");
    StartAll();
    MessageLog messages;
    messages.Listen(SendType::UnLockItemSuccess);
    // 50 diamonds cover the price of 10, so the refusal can only come from boost id 77 having no
    // record.
    Wallet().SetDiamond(50);
    const ShopPurchase purchase = Item(9).OnClick();
    EXPECT_FALSE(purchase.bought);
    EXPECT_EQ(purchase.tip, "");
    EXPECT_EQ(Wallet().Diamond(), 50.0);
    EXPECT_EQ(messages.kinds.size(), 0u);
    EXPECT_TRUE(log_.Contains("BoostInfo is null!"));
    // UnLock called directly must refuse as well, without relying on OnClick to check first.
    EXPECT_FALSE(Item(9).UnLock().bought);
    EXPECT_EQ(Wallet().Diamond(), 50.0);
}

TEST_F(ShopMgrTest, TimeWarpPaysSecondsOfIncome) {
    StartAll();
    // Pays for exactly two purchases at 10 each: one before there is income and one after.
    Wallet().SetDiamond(20);
    ShopPurchase purchase = Item(101).OnClick();
    EXPECT_TRUE(purchase.bought);
    EXPECT_EQ(purchase.cash, 0.0);  // no income yet: the diamonds buy nothing
    EXPECT_EQ(Wallet().Diamond(), 10.0);

    const double income = OpenFirstFloor();
    MessageLog messages;
    messages.Listen(SendType::UnLockItemSuccess);
    purchase = Item(101).OnClick();
    EXPECT_EQ(purchase.cash, Util::RoundHalfEven(income * 1800));
    // OpenFirstFloor left the wallet at 0 gold, so the balance is the payout alone.
    EXPECT_EQ(Wallet().Gold(), purchase.cash);
    EXPECT_EQ(purchase.tip, "Get " + ToolMgr::ACNum(purchase.cash, false, 3) + " Cash!");
    EXPECT_EQ(Wallet().Diamond(), 0.0);
    EXPECT_EQ(messages.Count(SendType::UnLockItemSuccess), 1u);
}

TEST_F(ShopMgrTest, OffersGroupByKindInTableOrder) {
    StartAll();
    EXPECT_EQ(ShopMgr::Instance().GetTypeList(ItemType::TimeWarp).size(), 1u);
    EXPECT_EQ(ShopMgr::Instance().GetTypeList(ItemType::Boost).front()->refShop().ItemId, 201);
    LoadTable<RefShop>("shop", "shop\nItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n");
    // Rebuilding from a table with only its header must drop the old offers, not add to them.
    ShopMgr::Instance().InitList();
    EXPECT_TRUE(ShopMgr::Instance().GetTypeList(ItemType::Boost).empty());
}

}  // namespace
}  // namespace pawtel
