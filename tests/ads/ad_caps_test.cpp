#include "ads/ad_caps.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/local_save.hpp"
#include "core/singleton.hpp"
#include "engine/services/services.hpp"
#include "engine/services/store.hpp"
#include "refdata/ref_ad_cap.hpp"

namespace pawtel {
namespace {

constexpr double START = 1767225600.0;  // 2026-01-01 00:00:00 UTC
constexpr double MINUTE = 60.0;

class AdCapsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SingletonRegistry::ResetForTest();
        Services::SetStore(&store_);
        LocalSave::Load();
        caps_.SetCap("Spin", {.perHour = 3, .perDay = 5});
    }
    void TearDown() override {
        SingletonRegistry::ResetForTest();
        Services::SetStore(nullptr);
    }

    // Shows Spin at each of the minutes after START.
    void ShowAt(std::initializer_list<double> minutes) {
        for (const double minute : minutes) {
            caps_.Record("Spin", START + minute * MINUTE);
        }
    }
    double WaitAt(double minute) const { return caps_.SecondsUntilAllowed("Spin", START + minute * MINUTE); }

    MemoryStore store_;
    AdCaps caps_;
};

struct CapCase {
    const char* name;
    std::vector<double> shownAtMinutes;
    double askedAtMinute;
    double waitMinutes;
};

class AdCapsCases : public AdCapsTest, public ::testing::WithParamInterface<CapCase> {};

// The hour and the day slide with the clock: a show stops counting exactly one hour (or one
// day) after it paid.
TEST_P(AdCapsCases, TheNextShowWaitsUntilTheOldestCountedOneLeavesItsWindow) {
    const CapCase& cap = GetParam();
    for (const double minute : cap.shownAtMinutes) {
        ShowAt({minute});
    }
    EXPECT_DOUBLE_EQ(WaitAt(cap.askedAtMinute), cap.waitMinutes * MINUTE);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AdCapsCases,
    ::testing::Values(CapCase{"below_the_hour_cap", {0, 10}, 20, 0},
                      CapCase{"hour_cap_reached", {0, 10, 20}, 30, 30},
                      CapCase{"the_oldest_leaves_the_hour", {0, 10, 20}, 60, 0},
                      CapCase{"day_cap_reached_after_hours", {0, 10, 20, 120, 130}, 200, 24 * 60 - 200},
                      CapCase{"a_day_later_all_is_free", {0, 10, 20, 120, 130}, 24 * 60 + 131, 0},
                      CapCase{"clock_set_back_counts_the_shows_as_now", {600, 610, 620}, 0, 60}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

TEST_F(AdCapsTest, ThePlacementsTheTableDoesNotNameAreNotCapped) {
    for (int i = 0; i < 10; ++i) {
        caps_.Record("Elsewhere", START);
    }
    EXPECT_EQ(caps_.SecondsUntilAllowed("Elsewhere", START), 0.0);
    EXPECT_FALSE(caps_.Caps("Elsewhere"));
}

// Quitting does not reset a cap: the moments of the last day are saved, a damaged item in the
// saved list is dropped, and moments older than a day are not kept.
TEST_F(AdCapsTest, TheCountedShowsSurviveARestartAndADamagedItemIsDropped) {
    RefAdCap::cacheMap.clear();
    RefAdCap record;
    record.Index = 1;
    record.Placement = "Spin";
    record.PerHour = 3;
    record.PerDay = 5;
    ASSERT_TRUE(store_.Commit(
        std::vector<StoreEntry>{{"AdShown_Spin", StoreKind::Text,
                                 "1767139200,oops," + std::to_string(static_cast<long long>(START))}}));
    LocalSave::Load();
    RefAdCap::cacheMap.Set(1, std::make_unique<RefAdCap>(record));
    caps_.Load();
    ShowAt({10, 20});
    EXPECT_DOUBLE_EQ(WaitAt(30), 30 * MINUTE) << "the saved show at START and two new ones fill the hour";
    EXPECT_EQ(LocalSave::GetString("AdShown_Spin", ""), "1767225600,1767226200,1767226800")
        << "the show of a day before START is no longer kept";
    RefAdCap::cacheMap.clear();
}

}  // namespace
}  // namespace pawtel
