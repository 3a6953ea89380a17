#include <benchmark/benchmark.h>

#include "alloc_counter.hpp"
#include "core/local_save.hpp"
#include "core/send.hpp"
#include "headless_game.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_mgr.hpp"
#include "progression/achievement_data.hpp"
#include "progression/achievement_info.hpp"
#include "progression/achievement_mgr.hpp"
#include "progression/ceo_info.hpp"
#include "progression/ceo_mgr.hpp"
#include "progression/upgrade_mgr.hpp"

namespace pawtel {
namespace {

// The whole game booted, with two CEOs hired and a store commit behind, so that every key the
// loop writes already exists.
class GrowthGame : public HeadlessGame {
  public:
    GrowthGame() {
        CurrencyMgr::Instance().SetDiamond(100);
        CEOMgr::Instance().RandomHire(false);
        CEOMgr::Instance().RandomHire(false);
        LocalSave::Flush();
    }
};

void ReportAllocations(benchmark::State& state, int64_t allocations) {
    state.counters["heap_allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError("the frame allocated on the heap");
    }
}

// The upgrades, CEOs and achievements have no work of their own per frame. The busiest frame
// they take part in: a floor view reports a new facility step (the achievements count it and
// mark it for the store's next commit) and a floor refreshes its profit, reading every bonus
// total it multiplies by.
void BM_GrowthFrame(benchmark::State& state) {
    GrowthGame game;
    const int world = FactoryMgr::Instance().CurWorldID();
    const AchievementInfo& achievements = *AchievementMgr::Instance().GetInfo(world);
    // Counters that stand at their condition take no more steps: start them over now and then, so
    // that every timed step is counted and stored. The first step creates the keys.
    const auto startOver = [&achievements] {
        for (const auto& data : achievements.dataList()) {
            data->SetCurValue(0);
        }
    };
    Send::SendMsg(SendType::AddAchievement, AchievementType::Product, int32_t{0}, int32_t{1});
    startOver();
    int steps = 0;
    const int64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        if (++steps == 10) {
            steps = 0;
            startOver();
        }
        Send::SendMsg(SendType::AddAchievement, AchievementType::Product, int32_t{0}, int32_t{1});
        const UpgradeMgr& upgrades = UpgradeMgr::Instance();
        const CEOMgr& ceos = CEOMgr::Instance();
        double total = upgrades.GetProfit(ProfitType::ConveyorSpeed) +
                       upgrades.GetProfit(ProfitType::ProductPrice) +
                       upgrades.GetProfit(ProfitType::Efficiency) + upgrades.GetProfit(ProfitType::Revenue);
        total += ceos.GetTypeAddition(CEOSkillType::Profits) +
                 ceos.GetTypeAddition(CEOSkillType::UpgradePrice1) +
                 ceos.GetTypeAddition(CEOSkillType::FloorTime);
        total += AchievementMgr::Instance().GetProfit(world);
        benchmark::DoNotOptimize(total);
    }
    ReportAllocations(state, HeapAllocationCount() - allocationsBefore);
}
BENCHMARK(BM_GrowthFrame);

// A CEO level bought: the sums are recomputed and every factory refreshes its floors.
void BM_GrowthCEOLevelRefresh(benchmark::State& state) {
    GrowthGame game;
    CEOInfo& ceo = *CEOMgr::Instance().infoList().front();
    for (auto _ : state) {
        Send::SendMsg(SendType::CEOUpgrade);
        benchmark::DoNotOptimize(CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits));
    }
    benchmark::DoNotOptimize(ceo.Lv());
}
BENCHMARK(BM_GrowthCEOLevelRefresh);

}  // namespace
}  // namespace pawtel
