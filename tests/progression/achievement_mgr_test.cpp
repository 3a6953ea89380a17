/*
 * Takes the achievements of GrowthTest's table from progress to claim, and checks what a claim
 * does to the floors, what survives a restart and what a change of world leaves behind. Progress
 * arrives as the AddAchievement messages that Steps sends; Complete then claims a reached
 * achievement, and the claimed rewards of a world add up to what GetProfit returns for it.
 * RestartAll brings the managers up from the store alone, so progress outlives it only once it has
 * been written there.
 */
#include "progression/achievement_mgr.hpp"

#include "growth_fixture.hpp"
#include "progression/achievement_data.hpp"
#include "progression/achievement_info.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {
namespace {

class AchievementMgrTest : public GrowthTest {
  protected:
    // The achievement is looked up at each call, so this still works after RestartAll has rebuilt
    // the managers. The pointer is dereferenced unchecked: pass only indexes from the fixture's
    // table.
    AchievementData& Data(int index) { return *AchievementMgr::Instance().GetData(index); }
    AchievementMgr& Achievements() { return AchievementMgr::Instance(); }
    static std::vector<int> Ids(const std::vector<AchievementData*>& list) {
        std::vector<int> ids;
        for (const AchievementData* data : list) {
            ids.push_back(data->Index());
        }
        return ids;
    }
};

TEST_F(AchievementMgrTest, FreshStoreHasNothingDone) {
    for (AchievementData* data : Achievements().GetDataList()) {
        EXPECT_EQ(data->State(), AchievementState::Doing);
        EXPECT_EQ(data->CurValue(), 0);
    }
    EXPECT_EQ(Achievements().GetProfit(100), 0.0);
    EXPECT_EQ(Achievements().GetProfit(999), 0.0);
    EXPECT_EQ(Achievements().GetCanCompleteCount(), 0);
    // Row 4 belongs to world 101, so it comes after row 5, which is of the current world 100.
    EXPECT_EQ(Ids(Achievements().GetDataList()), (std::vector<int>{1, 2, 3, 5, 4}));
}

TEST_F(AchievementMgrTest, ConditionsAreTruncatedAndNeverZero) {
    struct Case {
        int index;
        int condition;
    };
    // 3 x 0.5 = 1.5, 7 x 1.3 = 9.1, 2 x 1, and 0 x 1, which would be met before any progress.
    const Case cases[] = {{1, 1}, {2, 9}, {3, 2}, {5, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Data(c.index).GetCondition(), c.condition) << c.index;
    }
    EXPECT_TRUE(log_.Contains("AchievementData 5: condition 0 x 1 truncates to 0; 1 is used"));
    EXPECT_FALSE(Data(5).CanComplete());
    EXPECT_EQ(Data(5).GetProgress(), 0.0f);
    EXPECT_TRUE(
        log_.Contains("AchievementData 3: description \"Add {0} of {1}\" has placeholders beyond {0}"));
    // {0} takes the truncated condition, while {1} has no value and becomes empty, which leaves
    // the trailing blank.
    EXPECT_EQ(Data(3).GetDesc(), "Add 2 of ");
    EXPECT_EQ(Data(2).GetDesc(), "Add 9 furnishings");
}

TEST_F(AchievementMgrTest, StepsCountUpToTheConditionOnce) {
    MessageLog messages;
    messages.Listen(SendType::AchievementCanComplete);
    // Twelve steps overshoot both conditions, so the values below must stop at 1 and 9.
    Steps(12);
    EXPECT_EQ(Data(1).CurValue(), 1);
    EXPECT_EQ(Data(2).CurValue(), 9);
    EXPECT_EQ(Data(3).CurValue(), 0) << "only steps of product 5 count";
    EXPECT_EQ(Data(4).CurValue(), 0) << "another world";
    // Achievements 1, 2 and 5 reached their conditions, each announced once.
    EXPECT_EQ(messages.Count(SendType::AchievementCanComplete), 3u);
    EXPECT_EQ(Achievements().GetCanCompleteCount(), 3);
}

TEST_F(AchievementMgrTest, ClaimsRaiseTheWorldsFloors) {
    FloorInfo& floor = OpenFirstFloor();
    const double gainBefore = floor.Gain();
    MessageLog messages;
    messages.Listen(SendType::AchievementProfitChange);
    EXPECT_FALSE(Data(2).Complete()) << "not reached yet";
    Steps(9);
    ASSERT_TRUE(Data(1).Complete());
    ASSERT_TRUE(Data(2).Complete());
    EXPECT_FALSE(Data(1).Complete()) << "claimed once";
    EXPECT_DOUBLE_EQ(Achievements().GetProfit(100), 2.5);
    EXPECT_EQ(messages.Count(SendType::AchievementProfitChange), 2u);
    // The rewards 1.5 and 1 add up to 2.5, and that sum is the floor's whole factor: it is not
    // added to a base of 1, which would give 3.5.
    EXPECT_NEAR(floor.Gain() / gainBefore, 2.5, 0.05);
    LocalSave::Flush();
    // 3 is the stored form of Complete, as the state read back after the restart confirms.
    EXPECT_EQ(Stored("AchievementState_1"), "3");
    RestartAll();
    EXPECT_EQ(Data(1).State(), AchievementState::Complete);
    EXPECT_DOUBLE_EQ(Achievements().GetProfit(100), 2.5);
}

TEST_F(AchievementMgrTest, ProgressRidesTheRegularCommit) {
    Steps(4);
    // Long enough for a regular commit to fall within it; without this the four steps would exist
    // in memory only.
    Play(1.1);
    // Killed: no SaveGame, no flush; only what the last regular commit wrote.
    RestartAll();
    EXPECT_EQ(Data(2).CurValue(), 4);
    EXPECT_EQ(Data(1).CurValue(), 1);
}

TEST_F(AchievementMgrTest, ALaterWorldAbandonsTheOpenOnes) {
    Steps(1);
    ASSERT_TRUE(Data(1).Complete());
    ASSERT_TRUE(FactoryMgr::Instance().EnterNextWorld());
    EXPECT_EQ(Data(1).State(), AchievementState::Complete);
    EXPECT_EQ(Data(2).State(), AchievementState::Skip);
    EXPECT_EQ(Data(4).State(), AchievementState::Doing);
    // Achievement 5 was reached by the single step but not claimed, and it leaves the list with
    // the others of world 100.
    EXPECT_EQ(Ids(Achievements().GetDataList()), (std::vector<int>{4}));
    EXPECT_DOUBLE_EQ(Achievements().GetProfit(100), 1.5);
    Steps(3);
    // The step sent while world 100 was current did not count here, so exactly the three new ones
    // show.
    EXPECT_EQ(Data(4).CurValue(), 3);
    EXPECT_EQ(Data(2).CurValue(), 1) << "an abandoned achievement no longer counts";
    EXPECT_FALSE(Data(2).Complete());
}

TEST_F(AchievementMgrTest, AMistypedStepIsRefusedWithALine) {
    const testing::ExpectedErrors expected(
        {"SendMsg AddAchievement: argument 0 expected enum pawtel::AchievementType, got int32"});
    // The first 0 is a plain int where the message expects an AchievementType, so the message is
    // refused and no progress is made.
    Send::SendMsg(SendType::AddAchievement, 0, 0, 1);
    EXPECT_EQ(Data(1).CurValue(), 0);
    EXPECT_TRUE(log_.Contains("AddAchievement"));
}

}  // namespace
}  // namespace pawtel
