/*
 * Checks how missions fill their slots, count progress, pay out and survive a restart. A test
 * loads a tab-separated mission table, runs StartAll, sends progress through messages or wallet
 * calls, and reads the outcome from the slots or the store. The table has to be loaded before
 * StartAll, and stored values are read only after LocalSave::Flush.
 */
#include "progression/mission_mgr.hpp"

#include "core/util.hpp"

#include "progression/mission_data.hpp"
#include "progression/mission_info.hpp"
#include "progression/shop_item_info.hpp"
#include "reward_fixture.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class MissionMgrTest : public RewardTest {
  protected:
    MissionMgr& Mgr() { return MissionMgr::Instance(); }
    MissionInfo& Slot(int slot) { return *Mgr().GetSlot(slot); }
    static void Progress(MissionType type, double value, int factoryId) {
        Send::SendMsg(SendType::MissionValueAdd, type, value, factoryId);
    }
    // A new game earning, with an earn mission in slot 1 and a spend mission in slot 2 whose
    // targets are the given seconds of its income.
    void StartEarning(double targetSeconds) {
        LoadMissions("");
        StartAll();
        const double income = OpenFirstFloor();
        ASSERT_GT(income, 0.0);
        Slot(1).SetData(MissionType::Earn, income * targetSeconds, 3);
        Slot(2).SetData(MissionType::Spend, income * targetSeconds, 3);
        Wallet().SetDiamond(100);
    }
    static void Buy(int itemId) { ASSERT_TRUE(ShopMgr::Instance().GetItem(itemId)->OnClick().bought); }
    void PlayAndCollect(double seconds) {
        Play(seconds);
        FactoryMgr::Instance().CollectCurrentFactory();
    }
    void SpendAll() { Wallet().MinusCoin(Wallet().Gold()); }
};

// Two records of the same type and method: record 1 takes slot 0 and record 2 is not handed out
// beside it. Slot 1 gets a generated mission, marked by data id 0, and slot 2 stays Null with
// target 0.
TEST_F(MissionMgrTest, BlockedRecordLeavesGeneratedThenEmptySlots) {
    LoadMissions(
        "1\tReachFloorAny\tGlobal\t0\t5\tA\tDiamond\t5\n2\tReachFloorAny\tGlobal\t0\t9\tB\tDiamond\t6\n");
    StartAll();
    EXPECT_EQ(Slot(0).DataID(), 1);
    EXPECT_EQ(Slot(1).DataID(), 0);
    EXPECT_EQ(Slot(1).MissionType(), MissionType::PlayTime);
    EXPECT_EQ(Slot(2).MissionType(), MissionType::Null);
    EXPECT_EQ(Slot(2).TargetValue(), 0.0);
    LocalSave::Flush();
    EXPECT_EQ(Stored("MissionState_1"), "1");
    EXPECT_EQ(Stored("MissionState_2"), "(absent)");
}

TEST_F(MissionMgrTest, FloorCounterOnlyRises) {
    StartAll();
    Progress(MissionType::ReachFloor, 4.0, 3);
    Progress(MissionType::ReachFloor, 2.0, 3);
    LocalSave::Flush();
    EXPECT_EQ(Stored("ReachFloor_3"), "4");
    // Values 7 and 8 end as a stored 2, so this counter adds one per message and ignores the
    // value. Its key carries no factory id, unlike ReachFloor_3.
    Progress(MissionType::UnlockFactory, 7.0, 7);
    Progress(MissionType::UnlockFactory, 8.0, 8);
    LocalSave::Flush();
    EXPECT_EQ(Stored("UnlockFactory"), "2");
}

TEST_F(MissionMgrTest, GeneratedProgressIsIntegralAndEarnFollowsSignedCash) {
    StartAll();
    MissionInfo& slot = Slot(2);
    slot.SetData(MissionType::Earn, 1000, 3);
    // Two additions of 0.4 must leave 0: rounding the running sum of 0.8 to the nearest whole
    // number would already show 1.
    slot.AddValue(0.4);
    slot.AddValue(0.4);
    EXPECT_EQ(slot.CurValue(), 0.0);
    // SetGold's 500 does not count as earned; the expected 200 is 300 from play minus the 100
    // taken through AddCoin.
    Wallet().SetGold(500);
    Mgr().AddPlayEarnings(300);  // the dogs earned it in play
    Wallet().AddCoin(300);
    Wallet().AddCoin(-100);  // a Common upgrade paid by adding a negative amount
    EXPECT_EQ(slot.CurValue(), 200.0);
    // SetData starts the count afresh, so the 200 is gone. The negative AddCoin lowers the wallet
    // but is no spending; the MinusCoin of 150 is.
    slot.SetData(MissionType::Spend, 1000, 3);
    Wallet().AddCoin(-100);
    EXPECT_EQ(slot.CurValue(), 0.0);
    Wallet().MinusCoin(150);
    EXPECT_EQ(slot.CurValue(), 150.0);
}

// Ways cash reaches the wallet, and the share of it that play earned at the dogs' own rate.
enum class CashFrom { Play, PlayAcrossARestart, BoughtTimeWarp, WheelOrGift, PlayUnderABoughtBoost };
struct CashCase {
    const char* name;
    CashFrom from;
    double playedShare;
};

class MissionPlayCashTest : public MissionMgrTest, public ::testing::WithParamInterface<CashCase> {
  protected:
    void Gain(CashFrom from) {
        switch (from) {
            case CashFrom::Play:
                PlayAndCollect(14);
                break;
            case CashFrom::PlayAcrossARestart:
                // The income is still uncollected at the restart, so both the amount and the fact
                // that play earned it must come back from the store. SaveGame has to come before
                // Flush to be part of that commit.
                Play(14);
                Send::SendMsg(SendType::SaveGame);
                LocalSave::Flush();
                RestartAll();
                FactoryMgr::Instance().CollectCurrentFactory();
                break;
            case CashFrom::BoughtTimeWarp:
                Buy(101);
                break;
            case CashFrom::WheelOrGift:
                Wallet().AddCoin(5000);
                break;
            case CashFrom::PlayUnderABoughtBoost:
                // Item 201 doubles income for 5 minutes, longer than the 14 seconds played. Half
                // of the gain is the dogs' own rate, so a gain of 200 counts as 100.
                Buy(201);
                PlayAndCollect(14);
                break;
        }
    }
};

// Earn and spend count what the dogs earn in play at their own rate, the rate their targets are
// priced on: cash that diamonds bought cannot finish the missions that would pay them back.
TEST_P(MissionPlayCashTest, EarnAndSpendCountWhatPlayEarnedAtTheBaseRate) {
    const CashCase& c = GetParam();
    // Targets of 1e9 seconds of income are out of reach here, so neither mission finishes while
    // its count is being measured.
    StartEarning(1e9);
    const double before = Wallet().Gold();
    Gain(c.from);
    const double gained = Wallet().Gold() - before;
    ASSERT_GT(gained, 0.0);
    EXPECT_NEAR(Slot(1).CurValue(), gained * c.playedShare, 1.0);
    SpendAll();
    EXPECT_NEAR(Slot(2).CurValue(), gained * c.playedShare, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    CashSources, MissionPlayCashTest,
    ::testing::Values(CashCase{"Play", CashFrom::Play, 1.0},
                      CashCase{"PlayAcrossARestart", CashFrom::PlayAcrossARestart, 1.0},
                      CashCase{"BoughtTimeWarp", CashFrom::BoughtTimeWarp, 0.0},
                      CashCase{"WheelOrGift", CashFrom::WheelOrGift, 0.0},
                      CashCase{"PlayUnderABoughtBoost", CashFrom::PlayUnderABoughtBoost, 0.5}),
    [](const ::testing::TestParamInfo<CashCase>& info) { return std::string(info.param.name); });

// The time warp brings 1800 seconds of income, 30 times either target, and must finish neither
// mission. Ninety seconds of play bring about 1.5 times the target, which completes earn on
// collection and spend once the cash is paid out.
TEST_F(MissionMgrTest, APurchaseCannotFinishTheMissionItPaidForPlayStillDoes) {
    StartEarning(60);
    Buy(101);  // thirty minutes of income against targets of one
    SpendAll();
    EXPECT_FALSE(Slot(1).CanComplete());
    EXPECT_FALSE(Slot(2).CanComplete());
    PlayAndCollect(90);
    EXPECT_TRUE(Slot(1).CanComplete()) << Slot(1).CurValue() << " of " << Slot(1).TargetValue();
    SpendAll();
    EXPECT_TRUE(Slot(2).CanComplete());
}

// The records fill the slots in table order, so ReachFloor 3 in factory 1 finishes record 2 in
// slot 1, worth 4 diamonds.
TEST_F(MissionMgrTest, ClaimPaysOnceRefillsThenAnnounces) {
    LoadMissions(
        "1\tUnlockFactory\tGlobal\t0\t1\tA\tDiamond\t5\n"
        "2\tReachFloor\tSingle\t1\t3\tB\tDiamond\t4\n"
        "3\tReachFloorAny\tGlobal\t0\t5\tC\tDiamond\t7\n");
    StartAll();
    MessageLog messages;
    messages.Listen(SendType::MissionComplete);
    messages.Listen(SendType::MissionTip);
    Progress(MissionType::ReachFloor, 3.0, 1);
    ASSERT_TRUE(Slot(1).CanComplete());
    EXPECT_EQ(Mgr().CompleteCount(), 1);
    EXPECT_EQ(Slot(1).DataID(), 2);

    int claimedSlot = -1;
    MsgScope scope;
    // Looks at the slot while MissionComplete is being delivered; a check after CompleteMission
    // returns could not tell whether the refill came before the message.
    struct Probe {
        MissionMgr* mgr;
        int* seen;
        bool refilledFirst = false;
        void On(const MsgArgs& args) {
            *seen = *args.Get<int32_t>(0);
            refilledFirst = mgr->GetSlot(*seen)->MissionType() != MissionType::Null;
        }
    } probe{&Mgr(), &claimedSlot};
    scope.Register<&Probe::On>(SendType::MissionComplete, &probe);

    EXPECT_TRUE(Slot(1).CompleteMission());
    EXPECT_EQ(claimedSlot, 1);
    EXPECT_TRUE(probe.refilledFirst);
    EXPECT_EQ(Wallet().Diamond(), 4.0);
    EXPECT_EQ(Mgr().GetMissionData(2)->GetMissionState(), MissionState::Complete);
    // The slot now holds the unfinished refill, so a second claim is refused and pays nothing.
    EXPECT_FALSE(Slot(1).CompleteMission());
    EXPECT_EQ(Wallet().Diamond(), 4.0);
    EXPECT_EQ(Mgr().CompleteCount(), 0);
    EXPECT_EQ(messages.Count(SendType::MissionTip), 2u);
}

// The progress is flushed but the first claim is not, so the restart must bring back 0 diamonds
// and a claimable mission. A reward kept without its completed state could be collected twice. The
// second claim is flushed and survives whole.
TEST_F(MissionMgrTest, AClaimReachesTheDiskWholeOrNotAtAll) {
    StartAll();
    Progress(MissionType::UnlockFactory, 1.0, 1);
    LocalSave::Flush();
    ASSERT_TRUE(Slot(0).CompleteMission());
    RestartAll();  // killed before the next commit: the claim is lost, not half kept
    EXPECT_EQ(Wallet().Diamond(), 0.0);
    ASSERT_TRUE(Slot(0).CanComplete());
    ASSERT_TRUE(Slot(0).CompleteMission());
    LocalSave::Flush();
    RestartAll();
    EXPECT_EQ(Wallet().Diamond(), 5.0);
    EXPECT_FALSE(Slot(0).CanComplete());
    EXPECT_NE(Slot(0).DataID(), 1);
}

TEST_F(MissionMgrTest, RecordsThatCanNeverCompleteAreNotHandedOut) {
    const testing::ExpectedErrors expected({"can never complete, it is not handed out"});
    // Record 1 is of type PlayTime, record 2 is a Global ReachFloor with factory 0, and record 3
    // has a target of 0. Each is logged and passed over, so slot 0 gets record 4.
    LoadMissions(
        "1\tPlayTime\tGlobal\t0\t5\tA\tDiamond\t5\n"
        "2\tReachFloor\tGlobal\t0\t3\tB\tDiamond\t5\n"
        "3\tUnlockFactory\tGlobal\t0\t0\tC\tDiamond\t5\n"
        "4\tReachFloorAny\tGlobal\t0\t2\tD\tDiamond\t5\n");
    StartAll();
    EXPECT_EQ(Slot(0).DataID(), 4);
    for (int id : {1, 2, 3}) {
        EXPECT_TRUE(log_.Contains("mission " + std::to_string(id) + " can never complete")) << id;
        EXPECT_EQ(Mgr().GetMissionData(id)->GetMissionState(), MissionState::Idle);
    }
}

TEST_F(MissionMgrTest, DescriptionFillsItsPlaceholders) {
    const testing::ExpectedErrors expected(
        {"mission description has more placeholders than arguments: Floor {0} then {1}"});
    // Record 1 has two arguments, hotel 2 as {0} and floor 3 as {1}. Record 2 is Global and
    // supplies only its target 5, so {1} turns into nothing and the text is logged.
    LoadMissions(
        "1\tReachFloor\tSingle\t2\t3\tOpen floor {1} in hotel {0}\tDiamond\t4\n"
        "2\tReachFloorAny\tGlobal\t0\t5\tFloor {0} then {1}\tDiamond\t4\n");
    StartAll();
    EXPECT_EQ(Slot(0).GetDescText(), "Open floor 3 in hotel 2");
    EXPECT_EQ(Slot(0).GetDescText("{0} 号酒店开放第 {1} 层"), "2 号酒店开放第 3 层")
        << "a translation may put the arguments in another order";
    EXPECT_EQ(Slot(1).GetDescText(), "Floor 5 then ");
    EXPECT_TRUE(
        log_.Contains("mission description has more placeholders than arguments: Floor {0} then {1}"));
    Slot(2).SetData(MissionType::PlayTime, 6, 3);
    EXPECT_EQ(Slot(2).GetDescText(), "Play for 6 min");
}

TEST_F(MissionMgrTest, GeneratedTargetsFollowIncome) {
    LoadMissions("");
    StartAll();
    const double income = OpenFirstFloor();
    ASSERT_GT(income, 0.0);
    // k = 3 for every draw: PlayTime 7 minutes; Earn income x 40 minutes; reward 3.
    for (int slot = 0; slot < 3; ++slot) {
        Slot(slot).SetData(MissionType::Null, 0, 0);
    }
    for (int slot = 0; slot < 3; ++slot) {
        // Each slot gets the same draws, 0 for the type and 2 for k, yet the types come out as
        // PlayTime, Earn and Spend: 0 picks the first type no other slot holds. That is why all
        // slots are emptied beforehand.
        scripted_.queued = {0, 2};
        Mgr().SetMissionInfo(Slot(slot));
    }
    EXPECT_EQ(Slot(0).MissionType(), MissionType::PlayTime);
    EXPECT_EQ(Slot(0).TargetValue(), 7.0);
    EXPECT_EQ(Slot(1).MissionType(), MissionType::Earn);
    EXPECT_EQ(Slot(1).TargetValue(), Util::RoundHalfEven(income * 2400.0));
    EXPECT_EQ(Slot(2).MissionType(), MissionType::Spend);
    EXPECT_EQ(Slot(2).Reward(), 3);
}

}  // namespace
}  // namespace pawtel
