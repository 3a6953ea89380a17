#include "progression/play_stats.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "core/singleton.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "engine/services/store.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {
namespace {

class PlayStatsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The services must be in place before Init, which reads the save and may log.
        SingletonRegistry::ResetForTest();
        Services::SetStore(&store_);
        Services::SetClock(&clock_);
        Log::SetSink(&log_);
        PlayStats::Instance().Init();
    }
    void TearDown() override {
        // The singletons go first, while the store, clock and log are still there. The pointers
        // are then cleared because they refer to members of this fixture.
        SingletonRegistry::ResetForTest();
        Log::SetSink(nullptr);
        Services::SetStore(nullptr);
        Services::SetClock(nullptr);
    }

    // A restart: everything committed, the managers gone, the state read again.
    PlayStats& Restarted() {
        // Without the Flush the reset would drop all values not yet committed. The reset also ends
        // the old PlayStats, so use the returned reference, not an earlier one.
        EXPECT_TRUE(LocalSave::Flush());
        SingletonRegistry::ResetForTest();
        LocalSave::Load();
        PlayStats::Instance().Init();
        return PlayStats::Instance();
    }

    MemoryStore store_;
    ManualClock clock_{1767225600.0};
    RecordingLogSink log_;
};

TEST_F(PlayStatsTest, CountsWhatThePlayerDidAndKeepsItAcrossARestart) {
    Send::SendMsg(SendType::MissionValueAdd, MissionType::Earn, 1500.0, 0);
    // Next to 1e300 the 1500 vanishes in a double, so the sum is exactly 1e300. It also tests a
    // huge value on its way through the save.
    Send::SendMsg(SendType::MissionValueAdd, MissionType::Earn, 1e300, 0);
    Send::SendMsg(SendType::MissionValueAdd, MissionType::Spend, 400.0, 0);
    // Other mission counters are no earnings.
    Send::SendMsg(SendType::MissionValueAdd, MissionType::PlayTime, 1.0, 0);
    Send::SendMsg(SendType::UnlockFloorSuccess, 1, 0);
    Send::SendMsg(SendType::UnlockFloorSuccess, 2, 0);
    Send::SendMsg(SendType::FloorPrestigeUpgrade);
    LocalSave::SetInt(PlayStats::REWARD_AD_COUNT_KEY, 3);
    LocalSave::SetInt(PlayStats::INTERSTITIAL_AD_COUNT_KEY, 2);
    for (int frame = 0; frame < 90 * 60; ++frame) {
        PlayStats::Instance().Update(1.0 / 60.0, 10.0);
    }

    const PlayStats& stats = Restarted();
    EXPECT_EQ(stats.CashEarned(), 1e300);
    EXPECT_EQ(stats.CashSpent(), 400.0);
    EXPECT_EQ(stats.FloorsOpened(), 2);
    EXPECT_EQ(stats.Prestiges(), 1);
    EXPECT_EQ(stats.AdsWatched(), 5);
    // 5400 frames of 1/60 s may add up to a hair under 90, and PlaySeconds counts whole seconds.
    EXPECT_NEAR(static_cast<double>(stats.PlaySeconds()), 90.0, 1.0);
    EXPECT_TRUE(log_.entries.empty());
}

TEST_F(PlayStatsTest, IncomeIsSampledEveryFiveMinutesOfPlayInARingOfSixHours) {
    PlayStats& stats = PlayStats::Instance();
    // A long frame passes one mark and takes one sample; bad frame times count nothing.
    stats.Update(-5.0, 1.0);
    // Added once, an infinite frame would leave the play time infinite for good.
    stats.Update(std::numeric_limits<double>::infinity(), 1.0);
    EXPECT_EQ(stats.PlaySeconds(), 0);
    const int samples = static_cast<int>(PlayStats::SAMPLE_COUNT) + 3;
    for (int i = 1; i <= samples; ++i) {
        stats.Update(static_cast<double>(PlayStats::SAMPLE_INTERVAL_SECONDS), i + 0.5);
    }
    ASSERT_EQ(stats.IncomeSamples().size(), PlayStats::SAMPLE_COUNT);
    // Three more samples than fit push out the oldest, 1.5, 2.5 and 3.5, so the ring starts at
    // 4.5.
    EXPECT_EQ(stats.IncomeSamples().front(), 4.5);
    EXPECT_EQ(stats.IncomeSamples().back(), samples + 0.5);
    // A copy, because Restarted discards the object that stats refers to.
    const std::deque<double> before = stats.IncomeSamples();
    EXPECT_EQ(Restarted().IncomeSamples(), before);
}

// Each sample keeps the wall-clock time it was taken, across a restart, however long the game was
// left between samples.
TEST_F(PlayStatsTest, EachSampleKeepsItsWallClockTime) {
    PlayStats& stats = PlayStats::Instance();
    stats.Update(static_cast<double>(PlayStats::SAMPLE_INTERVAL_SECONDS), 1.0);
    clock_.Set(1767225600.0 + 86400.0);
    stats.Update(static_cast<double>(PlayStats::SAMPLE_INTERVAL_SECONDS), 2.0);
    EXPECT_EQ(stats.SampleTimes(), (std::deque<int64_t>{1767225600, 1767312000}));
    EXPECT_EQ(Restarted().SampleTimes(), (std::deque<int64_t>{1767225600, 1767312000}));
}

// Saves from before the times were kept, and times that cannot be read or that run backwards or
// ahead of the clock: every sample still gets a time, an interval of play before the next one, the
// newest at the load, and the times never decrease.
TEST_F(PlayStatsTest, SamplesWithoutAGoodTimeAreCountedBackFromTheNextOne) {
    constexpr int64_t NOW = 1767225600;
    struct Case {
        const char* times;
        std::deque<int64_t> expected;
    };
    const Case cases[] = {
        {nullptr, {NOW - 600, NOW - 300, NOW}},
        {"1767220000", {1767220000 - 600, 1767220000 - 300, 1767220000}},
        {"x,1767220000,1767221000", {1767220000 - 300, 1767220000, 1767221000}},
        {"1,1767220000,1767221000,1767222000", {1767220000, 1767221000, 1767222000}},
        {"1767222000,1767221000,9999999999", {1767221000, 1767221000, NOW}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times != nullptr ? c.times : "no times");
        std::vector<StoreEntry> entries = {
            {std::string(PlayStats::INCOME_SAMPLES_KEY), StoreKind::Text, "5,6,7"}};
        if (c.times != nullptr) {
            entries.push_back({std::string(PlayStats::INCOME_SAMPLE_TIMES_KEY), StoreKind::Text, c.times});
        }
        MemoryStore store;
        store.Commit(entries);
        Services::SetStore(&store);
        SingletonRegistry::ResetForTest();
        LocalSave::Load();
        PlayStats::Instance().Init();
        EXPECT_EQ(PlayStats::Instance().IncomeSamples(), (std::deque<double>{5.0, 6.0, 7.0}));
        EXPECT_EQ(PlayStats::Instance().SampleTimes(), c.expected);
        Services::SetStore(&store_);
    }
}

// Saves made before read this text back: shortest decimal texts that give the same double.
TEST_F(PlayStatsTest, StoredSamplesKeepTheirTextForm) {
    PlayStats& stats = PlayStats::Instance();
    for (double income : {0.1 + 0.2, 1e20, 12.0, 2.5e-7}) {
        stats.Update(static_cast<double>(PlayStats::SAMPLE_INTERVAL_SECONDS), income);
    }
    // Read without a Flush: each sample reaches LocalSave as soon as it is taken.
    EXPECT_EQ(LocalSave::GetString(PlayStats::INCOME_SAMPLES_KEY, ""),
              "0.30000000000000004,1e+20,12,2.5e-07");
}

TEST_F(PlayStatsTest, DamagedStoredValuesReadAsZeroAndAreLogged) {
    store_.Commit(
        std::vector<StoreEntry>{{std::string(PlayStats::CASH_EARNED_KEY), StoreKind::Text, "lots"},
                                {std::string(PlayStats::INCOME_SAMPLES_KEY), StoreKind::Text, "5,x,7"}});
    // SetUp has already read the empty store, so the damaged entries count only after a reset and
    // a new Load.
    SingletonRegistry::ResetForTest();
    LocalSave::Load();
    PlayStats& stats = PlayStats::Instance();
    stats.Init();
    EXPECT_EQ(stats.CashEarned(), 0.0);
    // The unreadable entry becomes 0 and keeps its place, so its neighbours do not shift.
    EXPECT_EQ(stats.IncomeSamples(), (std::deque<double>{5.0, 0.0, 7.0}));
    EXPECT_TRUE(log_.Contains("lots"));
}

}  // namespace
}  // namespace pawtel
