/*
 * Checks when the player is asked for a rating and what the answer changes. The question is
 * triggered by a ShowRate message, by real floor upgrades or by a direct call, and a counting
 * prompt installed as the rating service records what reached the player. Init reads the state
 * again, so the tests call it to stand in for a new start.
 */
#include "progression/rate_mgr.hpp"

#include "growth_fixture.hpp"

namespace pawtel {
namespace {

class CountingPrompt : public RatingPrompt {
  public:
    void ShowRate() override { ++shown; }
    void Answer(RateAnswer answer) override { answers.push_back(answer); }
    int shown = 0;
    std::vector<RateAnswer> answers;
};

class RateMgrTest : public GrowthTest {
  protected:
    void SetUp() override {
        GrowthTest::SetUp();
        Services::SetRatingPrompt(&prompt_);
        RateMgr::Instance().Init();
    }
    void TearDown() override {
        // The prompt is a member of the fixture, so the service must let go of it before the
        // fixture is destroyed.
        Services::SetRatingPrompt(nullptr);
        GrowthTest::TearDown();
    }
    void RaiseFirstFloorTo(int level) {
        Wallet().SetGold(1e30);
        FloorInfo& floor = Floor(1);
        floor.TryUnlock(false, false);
        // Does nothing when the level is already reached, so the helper can be called again to go
        // higher. The assertion leaves the loop if an upgrade fails, which would otherwise repeat
        // forever.
        while (floor.Level() < level) {
            ASSERT_TRUE(floor.TryUpgrade());
        }
    }

    CountingPrompt prompt_;
};

TEST_F(RateMgrTest, AsksOnlyForTheFirstFloorAtFifteen) {
    struct Case {
        int floor;
        int level;
        bool asks;
    };
    // The level must be exactly 15: 14 is too early and 16 no longer asks.
    const Case cases[] = {{1, 15, true}, {1, 14, false}, {1, 16, false}, {2, 15, false}, {11, 15, false}};
    for (const Case& c : cases) {
        RateMgr::Instance().Init();
        prompt_.shown = 0;
        Send::SendMsg(SendType::ShowRate, c.floor, c.level);
        EXPECT_EQ(RateMgr::Instance().IsAsking(), c.asks) << c.floor << " at " << c.level;
        EXPECT_EQ(prompt_.shown, c.asks ? 1 : 0);
    }
}

TEST_F(RateMgrTest, TheFirstFloorReachingFifteenAsks) {
    RaiseFirstFloorTo(14);
    EXPECT_EQ(prompt_.shown, 0);
    RaiseFirstFloorTo(15);
    EXPECT_EQ(prompt_.shown, 1);
}

TEST_F(RateMgrTest, NotAskedOnceTheSecondFloorIsBought) {
    RaiseFirstFloorTo(1);
    Floor(2).TryUnlock(false, false);
    ASSERT_GT(Floor(2).Level(), 0);
    RaiseFirstFloorTo(15);
    EXPECT_EQ(prompt_.shown, 0);
}

TEST_F(RateMgrTest, TheAnswerIsKeptAndOnlyLaterAsksAgain) {
    struct Case {
        RateAnswer answer;
        const char* stored;
        bool asksAgain;
    };
    const Case cases[] = {{RateAnswer::RateNow, "RateNow", false},
                          {RateAnswer::Later, "Later", true},
                          {RateAnswer::Never, "Never", false}};
    for (const Case& c : cases) {
        LocalSave::ResetForTest();
        RateMgr::Instance().Init();
        // An answer counts only while a question is open, so this one is refused.
        EXPECT_FALSE(RateMgr::Instance().Answer(c.answer)) << "nothing asked yet";
        RateMgr::Instance().ShowRateWindow(1, 15);
        ASSERT_TRUE(RateMgr::Instance().Answer(c.answer));
        EXPECT_EQ(prompt_.answers.back(), c.answer);
        EXPECT_EQ(LocalSave::GetString(RATE_ANSWER_KEY, ""), c.stored);
        // Forces the decision to come from the stored answer instead of what the manager still
        // remembers.
        RateMgr::Instance().Init();
        prompt_.shown = 0;
        RateMgr::Instance().ShowRateWindow(1, 15);
        EXPECT_EQ(prompt_.shown, c.asksAgain ? 1 : 0) << c.stored;
    }
}

}  // namespace
}  // namespace pawtel
