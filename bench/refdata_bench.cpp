/*
 * Measures the reference tables: loading them all from the source resources, and looking up one
 * floor record by key with its allocations counted. Both read RefFloor::cacheMap, which LoadAllNow
 * fills, and both silence the log while they run.
 */
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "alloc_counter.hpp"
#include "engine/services/log.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/ref_data_mgr.hpp"
#include "refdata/ref_floor.hpp"

namespace pawtel {
namespace {

class SilentSink : public LogSink {
  public:
    void Write(LogLevel, std::string_view) override {}
};

// Reading and building all sixteen shipped tables, as start-up does.
void BM_LoadAllTables(benchmark::State& state) {
    SilentSink sink;
    // Declared after the sink so that it is destroyed before it.
    ScopedLogSink scope(&sink);
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    for (auto _ : state) {
        RefDataMgr::Instance().LoadAllNow();
        benchmark::DoNotOptimize(RefFloor::cacheMap.size());
    }
    state.counters["floors"] = static_cast<double>(RefFloor::cacheMap.size());
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_GetRefFloor(benchmark::State& state) {
    SilentSink sink;
    ScopedLogSink scope(&sink);
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    RefDataMgr::Instance().LoadAllNow();
    // The keys are copied out first, so the timed loop steps through a plain vector and its growth
    // is not counted.
    std::vector<int> keys;
    for (const auto& [key, record] : RefFloor::cacheMap) {
        keys.push_back(key);
    }
    // With no keys, the first lookup would index an empty vector.
    if (keys.empty()) {
        state.SkipWithError("no floor table under the resource root");
        return;
    }
    size_t next = 0;
    const int64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RefFloor::GetRef(keys[next]));
        // Wraps by comparison instead of a division, which would add to the small time measured.
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
    state.counters["allocs/op"] = static_cast<double>(HeapAllocationCount() - allocationsBefore) /
                                  static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetRefFloor);

}  // namespace
}  // namespace pawtel
