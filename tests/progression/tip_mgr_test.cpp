/*
 * Plays seconds of game time through the tip column and checks which gifts, chests, news and
 * guides appear, what they pay and when their places come free. PlayTips drives the timers, and
 * the fixture counts the ShowTip messages that shown tips send. A tip is tapped or opened into a
 * window, and collecting or closing that window hands it back. The state sits in the TipMgr
 * singleton, so several tests set its fields by hand to reach a case without playing up to it.
 */
#include "progression/tip_mgr.hpp"

#include "core/util.hpp"
#include "reward_fixture.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class TipMgrTest : public RewardTest {
  protected:
    void SetUp() override {
        RewardTest::SetUp();
        StartAll();
        // Listening starts after StartAll, so messages sent during start-up are not counted by
        // Shows.
        shows_.Listen(SendType::ShowTip);
    }
    TipMgr& Tips() { return TipMgr::Instance(); }
    TipInfo* Gift(int position) { return Tips().tipGift.infoList()[position].get(); }
    size_t Shows() const { return shows_.Count(SendType::ShowTip); }

    MessageLog shows_;
};

TEST_F(TipMgrTest, FirstGiftAfter130SecondsFirstChestAfter180) {
    // 129.9 + 0.2 = 130.1 seconds passes the mark of the first gift, and 50 more make 180.1, just
    // past that of the first chest.
    PlayTips(129.9);
    EXPECT_EQ(Shows(), 0u);
    PlayTips(0.2);
    ASSERT_EQ(Tips().ShownTips().size(), 1u);
    EXPECT_EQ(Tips().ShownTips()[0], Gift(0));
    PlayTips(50);
    ASSERT_EQ(Tips().ShownTips().size(), 2u);
    EXPECT_EQ(Tips().ShownTips()[1], Gift(1));
    EXPECT_EQ(Tips().tipGift.curShowCount, 2);
}

TEST_F(TipMgrTest, FullGiftColumnStopsBothTimersUntilOneIsCollected) {
    PlayTips(181);
    ASSERT_EQ(Tips().tipGift.curShowCount, 2);
    PlayTips(600);
    EXPECT_EQ(Shows(), 2u);
    Tips().TapTip(Gift(1), 1);
    Tips().CollectTip(TipWindowKind::GoldItem, 1.0f);
    EXPECT_EQ(Tips().tipGift.curShowCount, 1);
    // Both timers stand at 0 right after the collection, so the 600 seconds spent in front of a
    // full column do not count towards the next gift.
    EXPECT_EQ(Tips().tipGift.curTime, 0.0f);
    EXPECT_EQ(Tips().tipGift.curGoldTime, 0.0f);
}

TEST_F(TipMgrTest, NoGiftDrawTakesNoPlace) {
    // With the first gift out of the way, RandomTip follows the queued number, and 0.9 lands on
    // the outcome without a gift.
    Tips().tipGift.firstGift = false;
    for (int draw = 0; draw < 4; ++draw) {
        scripted_.queued = {ScriptedRandom::Fraction(0.9)};
        Tips().tipGift.RandomTip();
    }
    EXPECT_EQ(Shows(), 0u);
    EXPECT_EQ(Tips().tipGift.curShowCount, 0);
    EXPECT_TRUE(Tips().CanShowNews());
}

TEST_F(TipMgrTest, ChestIntervalIsHeldAboveZero) {
    for (float base : {10.0f, 0.0f, -50.0f}) {
        Tips().tipGift.baseGoldTime = base;
        Tips().tipGift.RandomGold();
        EXPECT_EQ(Tips().tipGift.goldTime, TipGift::MIN_GOLD_TIME) << base;
        // Closing the window and zeroing the count lets the next base value start from an empty
        // column.
        Tips().CloseTip(TipWindowKind::GoldItem);
        Tips().tipGift.curShowCount = 0;
    }
    // Three bases are raised to the minimum, but the message is logged once, not once for each.
    EXPECT_EQ(log_.Count("treasure chest interval"), 1u);
}

TEST_F(TipMgrTest, GiftPaysOnceWhicheverButtonsAndReportsArrive) {
    const double income = OpenFirstFloor();
    struct Case {
        const char* name;
        bool requestAd, collectByHand, reportTwice, closeFirst;
        double times;  // the reward paid, in units of the plain reward
    };
    // A hand collection ends the offer, so later reports for its ticket add nothing. Closing the
    // window does not: the requested advertisement still pays ten times the reward, and its second
    // report pays nothing.
    const Case cases[] = {
        {"plain button", false, true, false, false, 1},
        {"advertisement, two reports", true, false, true, false, 10},
        {"both buttons", true, true, true, false, 1},
        {"report after the window closed", true, false, true, true, 10},
    };
    for (const Case& c : cases) {
        Wallet().SetGold(0);
        scripted_.queued = {5};  // k = 15
        ASSERT_TRUE(Tips().OpenTip(TipWindowKind::TipGift, Gift(0), 1));
        const double reward = Tips().Opening(TipWindowKind::TipGift).reward;
        EXPECT_EQ(reward, Util::RoundHalfEven(income * 15 * 0.3)) << c.name;
        uint32_t ticket = 0;
        if (c.requestAd) {
            ASSERT_TRUE(Tips().RequestTipAd(ticket)) << c.name;
        }
        if (c.closeFirst) {
            Tips().CloseTip(TipWindowKind::TipGift);
        }
        if (c.collectByHand) {
            Tips().CollectTip(TipWindowKind::TipGift, 1.0f);
        }
        // Without a request the condition fails at once, so the ticket still holding 0 is not
        // reported.
        for (int report = 0; c.requestAd && report < (c.reportTwice ? 2 : 1); ++report) {
            Tips().GrantTipAd(ticket);
        }
        EXPECT_EQ(Wallet().Gold(), Util::RoundHalfEven(reward * c.times)) << c.name;
        EXPECT_EQ(Tips().Opening(TipWindowKind::TipGift).tip, nullptr) << c.name;
    }
    EXPECT_EQ(Tips().tipGift.curShowCount, 0);
}

TEST_F(TipMgrTest, ReopeningAnOpenWindowHandsTheOldTipBack) {
    const testing::ExpectedErrors expected({"tipGiftInfo cant be null", "tipGuideInfo cant be null"});
    PlayTips(130.1);
    PlayTips(50);
    ASSERT_EQ(Tips().tipGift.curShowCount, 2);
    ASSERT_TRUE(Tips().OpenTip(TipWindowKind::TipGift, Gift(0), 1));
    // Opening over an open window first hands Gift(0) back, which lowers the count from 2 to 1.
    // The null tips below are refused before that step, so Gift(0) stays open.
    ASSERT_TRUE(Tips().OpenTip(TipWindowKind::TipGift, Gift(0), 1));
    EXPECT_EQ(Tips().tipGift.curShowCount, 1);
    EXPECT_FALSE(Tips().OpenTip(TipWindowKind::TipGift, nullptr, 1));
    EXPECT_FALSE(Tips().OpenTip(TipWindowKind::TipGuide, nullptr, 1));
    EXPECT_TRUE(log_.Contains("tipGiftInfo cant be null"));
    EXPECT_TRUE(log_.Contains("tipGuideInfo cant be null"));
    EXPECT_EQ(Tips().Opening(TipWindowKind::TipGift).tip, Gift(0));
}

TEST_F(TipMgrTest, MovingTheWallClockPaysNoExtraGift) {
    PlayTips(100);
    // Only played time counts: 100 + 1 + 1 + 28.1 = 130.1 seconds, whatever the clock jumps
    // between them.
    clock_.Advance(-100000);
    PlayTips(1);
    clock_.Advance(200000);
    PlayTips(1);
    EXPECT_EQ(Shows(), 0u);
    PlayTips(28.1);
    EXPECT_EQ(Shows(), 1u);
}

TEST_F(TipMgrTest, NewsWaitsForAnEmptyColumnAndNeverRepeats) {
    // A description and a field line without records leave no gift to draw, so the column stays
    // free for news.
    LoadTable<RefTipGift>("tipgift", "gift\nIndex\tTipGiftType\tDesc\n");
    Tips().tipGift.Init();
    PlayTips(180.1);
    ASSERT_EQ(Tips().ShownTips().size(), 1u);
    TipInfo* first = Tips().ShownTips()[0];
    EXPECT_EQ(first->tipType, TipType::News);
    Tips().TapTip(first, 1);
    Tips().CloseTip(TipWindowKind::TipNews);
    Tips().tipGift.curShowCount = 1;  // a gift on show pauses the news timer
    PlayTips(200);
    EXPECT_EQ(Shows(), 1u);
    Tips().tipGift.curShowCount = 0;
    PlayTips(180.1);
    PlayTips(180.1);  // both texts used: nothing more to show
    ASSERT_EQ(Shows(), 2u);
    Tips().TapTip(Tips().ShownTips()[0], 1);
    Tips().CloseTip(TipWindowKind::TipNews);
    PlayTips(400);
    EXPECT_EQ(Shows(), 2u);
}

// A guide on show waits for its window to hand it back before its cooldown runs, so the column
// never shows the same guide twice.
TEST_F(TipMgrTest, AGuideOnShowWaitsForItsHandBackBeforeItsCooldown) {
    TipInfo& guide = *Tips().tipGuide.infoList()[0];
    PlayTips(10.1);
    ASSERT_TRUE(guide.canUse);
    guide.Use();
    PlayTips(60);
    EXPECT_FALSE(guide.canUse) << "still on show";
    guide.Recycle();
    PlayTips(9.9);
    EXPECT_FALSE(guide.canUse) << "its ten seconds of cooldown run from the hand-back";
    PlayTips(0.2);
    EXPECT_TRUE(guide.canUse);
}

TEST_F(TipMgrTest, FarmGuideIsNeverOffered) {
    PlayTips(400);
    // The guides are ready after 400 seconds, yet the count stays at 0: being usable does not by
    // itself put a guide in the column.
    for (const auto& tip : Tips().tipGuide.infoList()) {
        EXPECT_TRUE(tip->canUse);
    }
    EXPECT_EQ(Tips().tipGuide.curShowCount, 0);
}

}  // namespace
}  // namespace pawtel
