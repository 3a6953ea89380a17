/*
 * Checks how the wallet rounds an amount, writes it, reads it back and announces a change. Amounts
 * are set through Wallet(), and Flush comes before Stored and Restart because both see only what
 * the store holds. Restart then rebuilds the managers, so the second round of checks covers the
 * reading side.
 */
#include "model/currency_mgr.hpp"

#include <limits>

#include "economy_fixture.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class CurrencyMgrTest : public EconomyTest {};

TEST_F(CurrencyMgrTest, HoldsAndStoresTheRoundedAmount) {
    const testing::ExpectedErrors expected({"Money amount is NaN; held as 0"});
    struct Case {
        double assigned;
        double held;
        const char* stored;
    };
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Infinity is held as the
    // largest double, and its null text skips the comparison of the stored string but not the
    // restart.
    const Case cases[] = {
        {12.5, 12, "12"},
        {13.5, 14, "14"},
        {-2.5, -2, "-2"},
        {123456789012345678.0, 123456789012345680.0, "123456789012345680"},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(), nullptr},
        {std::numeric_limits<double>::quiet_NaN(), 0, "0"},
    };
    for (const Case& c : cases) {
        Wallet().SetGold(c.assigned);
        Wallet().SetDiamond(c.assigned);
        LocalSave::Flush();
        EXPECT_EQ(Wallet().Gold(), c.held) << c.assigned;
        if (c.stored != nullptr) {
            EXPECT_EQ(Stored("Gold"), c.stored);
            EXPECT_EQ(Stored("Diamond"), c.stored);
        }
        Restart();
        EXPECT_EQ(Wallet().Gold(), c.held) << "after a restart, " << c.assigned;
        EXPECT_EQ(Wallet().Diamond(), c.held);
    }
}

TEST_F(CurrencyMgrTest, AddCoinPublishesChangeThenEarnings) {
    Wallet().SetGold(10);
    MessageLog messages;
    for (SendType kind : {SendType::GoldChange, SendType::CheckButton, SendType::CheckFloorSignShow,
                          SendType::MissionValueAdd}) {
        messages.Listen(kind);
    }
    // 10.4 rounds back to 10, yet all four messages still go out.
    Wallet().AddCoin(0.4);
    EXPECT_EQ(Wallet().Gold(), 10);
    EXPECT_EQ(messages.kinds,
              (std::vector<SendType>{SendType::GoldChange, SendType::CheckButton,
                                     SendType::CheckFloorSignShow, SendType::MissionValueAdd}));
}

TEST_F(CurrencyMgrTest, SpendingBeyondTheHeldAmountGoesNegative) {
    Wallet().SetGold(20);
    // Nothing clamps at zero: 20 - 30 is held as -10.
    Wallet().MinusCoin(30);
    EXPECT_EQ(Wallet().Gold(), -10);
}

TEST_F(CurrencyMgrTest, UnparsableStoredAmountReadsZeroWithAnErrorLine) {
    const testing::ExpectedErrors expected({"lots Error:not a number"});
    LocalSave::SetString("Gold", "lots");
    // Init reads the stored text again, replacing what the wallet held.
    Wallet().Init();
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_TRUE(log_.Contains("lots"));
}

}  // namespace
}  // namespace pawtel
