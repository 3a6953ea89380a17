/*
 * Checks hiring, levelling and the skill sums of the CEOs, with the random draw fixed where its
 * result matters. RandomHire charges diamonds according to the number of hires so far and raises
 * the drawn CEO from level 0 to 1; TryUpgrade pays for the levels after that. Each skill
 * contributes its table value times the CEO's level, GetTypeAddition gives the sum per kind, and
 * the floors take their gain and upgrade cost from those sums. Tests that need given levels write
 * them to the store and restart, which rebuilds the managers.
 */
#include "progression/ceo_mgr.hpp"

#include "growth_fixture.hpp"
#include "progression/ceo_info.hpp"

namespace pawtel {
namespace {

// Hands out fixed uniform values, so that each weighted draw can be aimed at.
class FixedRandom : public Random {
  public:
    explicit FixedRandom(double uniform) { Set(uniform); }
    // Puts a 53-bit fraction into the top bits, so 0.5 becomes 2^63 and a reader of the upper 53
    // bits gets the value back. The value must lie in [0, 1): 1.0 would shift out of the word and
    // leave 0.
    void Set(double uniform) { bits_ = static_cast<uint64_t>(uniform * 0x1.0p53) << 11; }
    uint64_t NextBits() override { return bits_; }

  private:
    uint64_t bits_ = 0;
};

class CEOMgrTest : public GrowthTest {
  protected:
    CEOInfo& Info(int index) { return *CEOMgr::Instance().GetInfo(index); }
    CEOMgr& Ceos() { return CEOMgr::Instance(); }
    // CEOs not named keep the level the store already holds. The flush must precede the restart,
    // which reloads the store, and references to floors or CEOs taken earlier must be fetched
    // again afterwards.
    void StoredLevels(std::initializer_list<std::pair<int, int>> levels) {
        for (const auto& [index, level] : levels) {
            LocalSave::SetInt(SaveKeys::CEOLvKey(index), level);
        }
        LocalSave::Flush();
        RestartAll();
    }
};

TEST_F(CEOMgrTest, FreshStoreHasNoSkills) {
    EXPECT_EQ(Ceos().HireCount(), 0);
    EXPECT_EQ(Ceos().GetHireCost(0), 0.0);
    EXPECT_TRUE(Ceos().HasCEOLock());
    for (const auto& info : Ceos().infoList()) {
        EXPECT_EQ(info->Lv(), 0);
    }
    EXPECT_EQ(Ceos().GetTypeAddition(CEOSkillType::Profits), 0.0);
    EXPECT_EQ(Ceos().GetTypeAddition(CEOSkillType::FloorTime), 0.0);
}

TEST_F(CEOMgrTest, BadSkillIdsAreSkippedWithALine) {
    // Of "3,x,99" only skill 3 remains: x is not a number, and 99 is a number without a row in the
    // skill table.
    ASSERT_EQ(Info(3).skillList().size(), 1u);
    EXPECT_TRUE(log_.Contains("CEOInfo 3: skill \"x\" in \"3,x,99\" is not a skill ID; skipped"));
    EXPECT_TRUE(log_.Contains("error RefCEOSkill key:99"));
    EXPECT_TRUE(
        log_.Contains("CEOMgr: skill 3: description \"Upgrade cost {0}% {1}\" has placeholders beyond {0}"));
}

TEST_F(CEOMgrTest, FirstHireIsFreeAndTheFirstCEOThenTwentyMoreEachTime) {
    // A draw at the top of the range would pick the last candidate, so getting CEO 1 first shows
    // that the first hire ignores the draw.
    FixedRandom last(0.999);
    Services::SetRandom(&last);
    Wallet().SetDiamond(60);
    EXPECT_EQ(Ceos().RandomHire(false), &Info(1));
    EXPECT_EQ(Wallet().Diamond(), 60);
    EXPECT_EQ(Ceos().GetHireCost(0), 20);
    // The price is 20 times the hires made, so the 60 diamonds pay exactly for the second hire
    // (20) and the third (40).
    EXPECT_EQ(Ceos().RandomHire(false), &Info(3));
    EXPECT_EQ(Wallet().Diamond(), 40);
    EXPECT_EQ(Ceos().RandomHire(false), &Info(2));
    EXPECT_EQ(Wallet().Diamond(), 0);
    // Nobody left to hire: nothing is charged.
    Wallet().SetDiamond(100);
    EXPECT_FALSE(Ceos().HasCEOLock());
    EXPECT_EQ(Ceos().RandomHire(false), nullptr);
    EXPECT_EQ(Wallet().Diamond(), 100);
    EXPECT_EQ(Ceos().HireCount(), 3);
    Quit();
    RestartAll();
    EXPECT_EQ(Ceos().HireCount(), 3);
    EXPECT_EQ(Info(2).Lv(), 1);
}

TEST_F(CEOMgrTest, TheDrawIsWeightedByProbability) {
    // After the first hire the candidates are CEO 2 (weight 20) and CEO 3 (50): r = 1 .. 70.
    struct Case {
        double uniform;
        int expected;
    };
    // 19.5 / 70 gives r = 20, the last of CEO 2's share, and 20.5 / 70 gives r = 21, the first of
    // CEO 3's. The halves keep rounding from moving a case across the border.
    const Case cases[] = {{0.0, 2}, {19.5 / 70.0, 2}, {20.5 / 70.0, 3}, {0.9999, 3}};
    FixedRandom random(0.0);
    Services::SetRandom(&random);
    for (const Case& c : cases) {
        // The hire of the previous case raised a level, so every case puts both candidates back to
        // 0.
        StoredLevels({{1, 1}, {2, 0}, {3, 0}});
        // With a count of 0 the hire would be the free one, which skips the weighted draw.
        LocalSave::SetInt(SaveKeys::HIRE_CEO_COUNT, 1);
        LocalSave::Flush();
        RestartAll();
        random.Set(c.uniform);
        Wallet().SetDiamond(20);
        EXPECT_EQ(Ceos().RandomHire(false), &Info(c.expected)) << c.uniform;
    }
}

TEST_F(CEOMgrTest, HiringNeedsTheDiamonds) {
    LocalSave::SetInt(SaveKeys::HIRE_CEO_COUNT, 2);
    LocalSave::Flush();
    RestartAll();
    // After two hires the price is 40, so this is one diamond short.
    Wallet().SetDiamond(39);
    EXPECT_FALSE(Ceos().CanHire(0));
    EXPECT_EQ(Ceos().RandomHire(false), nullptr);
    EXPECT_EQ(Wallet().Diamond(), 39);
    EXPECT_EQ(Ceos().HireCount(), 2);
}

TEST_F(CEOMgrTest, SkillsAddUpPerKindAndRaiseTheFloors) {
    FloorInfo& floor = OpenFirstFloor();
    const double gainBefore = floor.Gain();
    StoredLevels({{1, 3}, {2, 1}});
    // 0.1 x 3 from CEO 1, 0.1 + 0.05 from CEO 2's two skills of the same kind.
    EXPECT_DOUBLE_EQ(Ceos().GetTypeAddition(CEOSkillType::Profits), 0.45);
    EXPECT_DOUBLE_EQ(Ceos().GetTypeAddition(CEOSkillType::AwayTime), 6.0);
    // Unlike the achievement rewards, the skill sum is added to 1: 0.45 gives a factor of 1.45.
    EXPECT_NEAR(Floor(1).Gain() / gainBefore, 1.45, 0.05);

    const double gainAtThree = Floor(1).Gain();
    Wallet().SetDiamond(100);
    ASSERT_TRUE(Info(1).TryUpgrade());
    EXPECT_DOUBLE_EQ(Ceos().GetTypeAddition(CEOSkillType::Profits), 0.55);
    // This depends on StartAll starting CEOMgr before FactoryMgr; in the other order the floors
    // would refresh with the old sum of 0.45.
    EXPECT_GT(Floor(1).Gain(), gainAtThree) << "the sums were fresh before the floors refreshed";
}

TEST_F(CEOMgrTest, LevelUpCostsAndStopsAtFive) {
    StoredLevels({{1, 1}});
    CEOInfo& ceo = Info(1);
    EXPECT_EQ(ceo.GetCost(), 10);
    Wallet().SetDiamond(9);
    EXPECT_FALSE(ceo.TryUpgrade());
    EXPECT_EQ(ceo.Lv(), 1);
    Wallet().SetDiamond(1000);
    // The cost is 10 at level 1 and grows by 2 a level; four payments lead from level 1 to 5.
    const double costs[] = {10, 12, 14, 16};
    for (double cost : costs) {
        const double before = Wallet().Diamond();
        EXPECT_EQ(ceo.GetCost(), cost);
        ASSERT_TRUE(ceo.TryUpgrade());
        EXPECT_EQ(Wallet().Diamond(), before - cost);
    }
    EXPECT_EQ(ceo.Lv(), 5);
    EXPECT_TRUE(ceo.IsMax());
    const double left = Wallet().Diamond();
    EXPECT_FALSE(ceo.TryUpgrade());
    EXPECT_FALSE(ceo.Upgrade(true));
    EXPECT_EQ(ceo.Lv(), 5);
    EXPECT_EQ(Wallet().Diamond(), left);
    // The wallet still holds 948 diamonds, so the refusal is not for want of money.
    EXPECT_FALSE(Info(2).TryUpgrade()) << "a CEO not hired is levelled only by hiring";
    EXPECT_EQ(Info(2).Lv(), 0);
}

TEST_F(CEOMgrTest, ACostCutPastAHundredPercentIsHeldAtItsFloor) {
    FloorInfo& floor = OpenFirstFloor();
    Wallet().SetGold(1e30);
    floor.TryUpgrade();
    StoredLevels({{3, 2}});
    // Level 2 doubles the skill's -0.5 to -1, which would make upgrades free. The sum is held at
    // -0.9, so a tenth of the price remains.
    EXPECT_DOUBLE_EQ(Ceos().GetTypeAddition(CEOSkillType::UpgradePrice1), CEOMgr::MIN_FACTOR - 1.0);
    EXPECT_TRUE(log_.Contains("CEOMgr: skill sum -1 of UpgradePrice1 is below -0.9"));
    EXPECT_GT(Floor(1).GetUpgradeCost(), 0.0);
}

TEST_F(CEOMgrTest, SkillLines) {
    StoredLevels({{1, 3}, {3, 1}});
    EXPECT_EQ(Info(1).GetSkillDesc(), "Room earnings +30%\nAway time +6 min");
    // The unfilled {1} becomes empty and leaves the blank at the end.
    EXPECT_EQ(Info(3).GetSkillDesc(), "Upgrade cost -50% ");
    // A CEO not hired has level 0, so the lines show +0% instead of the value at level 1.
    EXPECT_EQ(Info(2).GetSkillDesc(), "Room earnings +0%\nTips +0%");
}

}  // namespace
}  // namespace pawtel
