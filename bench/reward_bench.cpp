#include <benchmark/benchmark.h>

#include "alloc_counter.hpp"
#include "app/launch_order.hpp"
#include "engine/services/services.hpp"
#include "headless_game.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "progression/tip_mgr.hpp"

namespace pawtel {
namespace {

// The per-frame work of the missions, shop, spin wheel and tips in the booted game, with a
// factory earning: the tip timers and the wheel. (Missions and shop do nothing per frame.)
// The first hour is played before timing, so the tip column has filled and the groups wait.
void BM_RewardFrame(benchmark::State& state) {
    HeadlessGame game;
    CurrencyMgr::Instance().SetGold(1e9);
    FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromID(1)->TryUnlock(false, false);

    auto frame = [&] {
        Time::BeginFrame(1.0f / 60.0f);
        LaunchOrder::RunFrameSteps({"SpinMgr", "TipMgr"});
    };
    for (int i = 0; i < 3600 * 60; ++i) {
        frame();
    }
    const int64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        frame();
    }
    state.counters["allocs/frame"] = static_cast<double>(HeapAllocationCount() - allocationsBefore) /
                                     static_cast<double>(state.iterations());
    state.counters["tipsOnShow"] = static_cast<double>(TipMgr::Instance().ShownTips().size());
}
BENCHMARK(BM_RewardFrame);

}  // namespace
}  // namespace pawtel
