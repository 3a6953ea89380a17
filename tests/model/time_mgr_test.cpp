/*
 * Checks the rounding of time stamps and the counting of played minutes. For the minutes, Frame
 * feeds a frame length and an income to TimeMgr::Update, and a listener counts the messages sent
 * when a minute is full. The counter is kept in LocalSave, so the fixture runs on a store in
 * memory.
 */
#include "model/time_mgr.hpp"

#include <gtest/gtest.h>

#include "core/local_save.hpp"
#include "core/msg_scope.hpp"
#include "engine/services/services.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {
namespace {

struct StampCase {
    double clock;
    int64_t stamp;
};

TEST(TimeMgrTest, TimeStampRoundsToNearestWithTiesToEven) {
    ManualClock clock;
    Services::SetClock(&clock);
    // Ties go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where std::round would give 1
    // and 3. 2.4999 is not a tie and simply rounds down.
    for (const StampCase& stampCase : {StampCase{0.5, 0}, StampCase{1.5, 2}, StampCase{2.5, 2},
                                       StampCase{2.4999, 2}, StampCase{1767225600.7, 1767225601}}) {
        clock.Set(stampCase.clock);
        EXPECT_EQ(TimeMgr::Instance().GetTimeStamp(true), stampCase.stamp) << stampCase.clock;
    }
    // The clock is a local object, so the pointer to it must be cleared before the test returns.
    Services::SetClock(nullptr);
    SingletonRegistry::ResetForTest();
}

class PlayTimeListener {
  public:
    PlayTimeListener() { scope_.Register<&PlayTimeListener::OnMission>(SendType::MissionValueAdd, this); }
    // Checks the content of each message on arrival. A wrong one fails the running test even
    // though the check is outside its body.
    void OnMission(MissionType type, double amount, int subject) {
        ++messages;
        EXPECT_EQ(type, MissionType::PlayTime);
        EXPECT_EQ(amount, 1.0);
        EXPECT_EQ(subject, 0);
    }
    int messages = 0;

  private:
    MsgScope scope_;
};

class TimeMgrMinutes : public ::testing::Test {
  protected:
    void SetUp() override {
        // The order matters: Load reads from the store, and Init takes the minute counter from
        // what was loaded.
        Services::SetStore(&store);
        LocalSave::Load();
        TimeMgr::Instance().Init();
    }
    void TearDown() override {
        SingletonRegistry::ResetForTest();
        LocalSave::ResetForTest();
        Services::SetStore(nullptr);
        Time::ResetForTest();
    }
    void Frame(float seconds, double income) {
        // Sets the frame length that Update works with. Update itself is given only the income.
        Time::BeginFrame(seconds);
        TimeMgr::Instance().Update(income);
    }
    MemoryStore store;
};

TEST_F(TimeMgrMinutes, NoMinuteIsCountedWithoutIncome) {
    PlayTimeListener listener;
    // 130 seconds would be two full minutes, but without income they leave the counter at 0.
    for (int i = 0; i < 130; ++i) {
        Frame(1.0f, 0.0);
    }
    EXPECT_EQ(listener.messages, 0);
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 0);
}

TEST_F(TimeMgrMinutes, ALongFrameOverTheMinuteCountsOneAndDropsTheRest) {
    PlayTimeListener listener;
    Frame(59.8f, 5.0);
    // 59.8 + 0.5 makes 60.3 seconds, one minute. If the extra 0.3 were carried over, the next
    // frame would reach 60.1 and count a second one.
    Frame(0.5f, 5.0);
    EXPECT_EQ(listener.messages, 1);
    EXPECT_EQ(LocalSave::GetInt(TimeMgr::COUNT_MINUTE_KEY, 0), 1);
    // countTime restarted at 0, not at 0.3: another 59.8 s is not yet a minute.
    Frame(59.8f, 5.0);
    EXPECT_EQ(listener.messages, 1);
}

TEST_F(TimeMgrMinutes, TheCounterSurvivesARestart) {
    LocalSave::SetInt(TimeMgr::COUNT_MINUTE_KEY, 41);
    // Init runs a second time to read the stored 41. The frame of exactly 60 seconds then counts,
    // so the limit itself is included.
    TimeMgr::Instance().Init();
    Frame(60.0f, 1.0);
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 42);
}

}  // namespace
}  // namespace pawtel
