#include <ostream>
#include <string>

#include "economy_fixture.hpp"
#include "progression/upgrade_info.hpp"

namespace pawtel {
namespace {

// Rows of the fixture's upgrade table: 1 belongs to world 100, 2 to world 101, and 3 has world 0,
// which stands for all worlds.
constexpr int FIRST_WORLD_SPEED = 1;
constexpr int SECOND_WORLD_SPEED = 2;
constexpr int ALL_WORLDS_SPEED = 3;

struct IncomeCase {
    const char* name;
    int floorId;
    int level;
    int firstWorldSpeedLevels;
    int allWorldsSpeedLevels;
    bool speedBoost;
};

// gtest prints a parameter with this operator, so a failure shows the case's name instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const IncomeCase& income) {
    return out << income.name;
}

class FloorIncomeTest : public EconomyTest, public ::testing::WithParamInterface<IncomeCase> {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartGame();
        // Enough of both currencies that prices do not limit what a case can buy.
        Wallet().SetGold(1e30);
        Wallet().SetDiamond(1e6);
    }

    FloorInfo& OpenAt(int floorId, int level) {
        FloorInfo& floor = Floor(floorId);
        EXPECT_TRUE(floor.TryUnlock(true, false));
        while (floor.Level() < level) {
            EXPECT_TRUE(floor.TryUpgrade());
        }
        return floor;
    }
};

// Over two minutes of play the coin grows by the rate the room shows (its speed research
// included), give or take the cycle each dog is in at the start and at the end; the rate rewards
// are priced on leaves the speed research out.
TEST_P(FloorIncomeTest, DogsEarnTheRateTheRoomShows) {
    const IncomeCase& income = GetParam();
    BuyResearch(FIRST_WORLD_SPEED, income.firstWorldSpeedLevels);
    BuyResearch(ALL_WORLDS_SPEED, income.allWorldsSpeedLevels);
    if (income.floorId > 10) {
        ASSERT_TRUE(FactoryMgr::Instance().EnterNextWorld());
    }
    FloorInfo& floor = OpenAt(income.floorId, income.level);
    if (income.speedBoost) {
        Send::SendMsg(SendType::OpenBoost);
    }
    Play(30);
    FactoryInfo& factory = *floor.Factory();
    const double before = factory.Coin();
    const double seconds = 120.0;
    Play(seconds);
    const double earned = factory.Coin() - before;
    const double shown = floor.EarnedPerSecond() * seconds;
    EXPECT_DOUBLE_EQ(factory.FloorsPerSecondIncome(), floor.GetPerSecondIncome());
    EXPECT_DOUBLE_EQ(floor.EarnedPerSecond(), floor.GetPerSecondIncome() * floor.ConveyorSpeedMul());
    EXPECT_NEAR(earned, shown, floor.Gain() * floor.DogCount())
        << "earned " << earned / shown << " times the income shown";
}

// The last argument makes the case name part of the test name, so names must be unique and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloorIncomeTest,
    ::testing::Values(IncomeCase{"no_research", 1, 1, 0, 0, false},
                      IncomeCase{"dog_speed_research", 1, 1, 12, 0, false},
                      IncomeCase{"research_of_both_kinds_and_the_speed_boost", 1, 9, 12, 5, true},
                      IncomeCase{"speed_boost_with_eight_dogs", 1, 25, 0, 0, true},
                      IncomeCase{"next_world_after_research_in_the_first", 11, 1, 12, 0, false}),
    [](const ::testing::TestParamInfo<IncomeCase>& info) { return std::string(info.param.name); });

// A world's research speeds up that world's dogs only, wherever the player stands and after a
// restart alike; research for all worlds counts everywhere.
TEST_F(FloorIncomeTest, ResearchCountsInItsOwnWorldOnly) {
    BuyResearch(FIRST_WORLD_SPEED, 12);
    BuyResearch(SECOND_WORLD_SPEED, 4);
    BuyResearch(ALL_WORLDS_SPEED, 2);
    const auto expectSpeeds = [this](const char* when) {
        EXPECT_DOUBLE_EQ(Floor(1).ConveyorSpeedMul(), 1.0 + 0.6 + 0.2) << when;
        EXPECT_DOUBLE_EQ(Floor(11).ConveyorSpeedMul(), 1.0 + 0.2 + 0.2) << when;
    };
    expectSpeeds("in the first world");
    ASSERT_TRUE(FactoryMgr::Instance().EnterNextWorld());
    expectSpeeds("after entering the second");
    LocalSave::Flush();
    Restart();
    expectSpeeds("after a restart in the second");
}

}  // namespace
}  // namespace pawtel
