#include <benchmark/benchmark.h>

#include <string_view>

#include "alloc_counter.hpp"
#include "core/local_save.hpp"
#include "core/singleton.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/services/services.hpp"
#include "engine/services/store.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "model/offline_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/mission_mgr.hpp"
#include "progression/shop_mgr.hpp"
#include "progression/spin_mgr.hpp"
#include "progression/tip_mgr.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/ref_data_mgr.hpp"

namespace pawtel {
namespace {

class SilentSink : public LogSink {
  public:
    void Write(LogLevel, std::string_view) override {}
};

// The per-frame work of the missions, shop, spin wheel and tips in play, with the shipped tables
// and a factory earning: the tip timers and the wheel. (Missions and shop do nothing per frame.)
// The first hour is played before timing, so the tip column has filled and the groups wait.
void BM_ProgressionBFrame(benchmark::State& state) {
    SilentSink sink;
    ScopedLogSink scope(&sink);
    MemoryStore store;
    ManualClock clock(1'000'000.0);
    SeededRandom random(3);
    Services::SetStore(&store);
    Services::SetClock(&clock);
    Services::SetRandom(&random);
    SingletonRegistry::ResetForTest();
    Scene::ResetForTest();
    LocalSave::ResetForTest();
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    RefDataMgr::Instance().LoadAllNow();
    CurrencyMgr::Instance().Init();
    MissionMgr::Instance().InitList();
    MissionMgr::Instance().InitMsg();
    BoostMgr::Instance().Init();
    ShopMgr::Instance().Init();
    SpinMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    TipMgr::Instance().Init();
    CurrencyMgr::Instance().SetGold(1e9);
    FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromID(1)->TryUnlock(false, false);

    auto frame = [&] {
        Time::BeginFrame(1.0f / 60.0f);
        TipMgr::Instance().Update();
        SpinMgr::Instance().Update();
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
    SingletonRegistry::ResetForTest();
    Scene::ResetForTest();
    Services::SetStore(nullptr);
    Services::SetClock(nullptr);
    Services::SetRandom(nullptr);
}
BENCHMARK(BM_ProgressionBFrame);

}  // namespace
}  // namespace pawtel
