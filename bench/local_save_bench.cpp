/*
 * Measures LocalSave in two ways: single writes and reads of whole numbers and money, and a flush
 * of a thousand changed keys to a SQLite store in a temporary directory. All the benchmarks work
 * on the same set of floor keys and reset the singletons before they start, so they don't build on
 * each other's save.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "core/singleton.hpp"
#include "engine/services/services.hpp"
#include "platform/sqlite_store.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

constexpr int KEY_COUNT = 1000;

// Floor-level keys of a hundred factories: the shape and length of the game's real keys.
std::vector<std::string> FloorKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < KEY_COUNT; ++i) {
        // Ten floors go to each factory: i = 9 gives floor 10 of factory 1, i = 10 gives floor 11
        // of factory 2, and i = 999 gives floor 1000 of factory 100.
        keys.push_back(SaveKeys::FloorKey(SaveKeys::FLOOR_LEVEL, i + 1, i / 10 + 1));
    }
    return keys;
}

void ReportAllocations(benchmark::State& state, int64_t allocations, const char* error) {
    // Each iteration is two operations, a set and a get, hence the doubled divisor.
    state.counters["heap_allocs_per_op"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations() * 2));
    // Even one allocation marks the whole run as failed, so this works as a test as well as a
    // figure.
    if (allocations != 0) {
        state.SkipWithError(error);
    }
}

// Every model reads and writes through this map many times a frame; existing keys must cost
// no allocation. One iteration is one write and one read.
void BM_LocalSaveSetGetInt(benchmark::State& state) {
    SingletonRegistry::ResetForTest();
    const std::vector<std::string> keys = FloorKeys();
    // Creating the keys before the count starts keeps the cost of inserting them out of the
    // result.
    for (const std::string& key : keys) {
        LocalSave::SetInt(key, 1);
    }
    LocalSave::Flush();
    int round = 0;
    int64_t sum = 0;
    size_t next = 0;
    const int64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        const std::string& key = keys[next];
        LocalSave::SetInt(key, round);
        sum += LocalSave::GetInt(key, 0);
        if (++next == keys.size()) {
            next = 0;
            // The value changes once per pass over the keys, so a key is not rewritten with what
            // it holds: the first pass writes 0 over the 1 set above, the second writes 1 over 0.
            ++round;
        }
    }
    // Read before the reporting below, which may allocate on its own.
    const int64_t allocations = HeapAllocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 2);
    ReportAllocations(state, allocations, "a set or get allocated on the heap");
    SingletonRegistry::ResetForTest();
}
BENCHMARK(BM_LocalSaveSetGetInt);

void BM_LocalSaveSetGetMoneyText(benchmark::State& state) {
    SingletonRegistry::ResetForTest();
    const std::vector<std::string> keys = FloorKeys();
    double amount = 123456789.0;
    double sum = 0.0;
    size_t next = 0;
    for (auto _ : state) {
        amount += 1.0;
        LocalSave::SetMoney(keys[next], amount);
        sum += LocalSave::GetMoney(keys[next]);
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 2);
    SingletonRegistry::ResetForTest();
}
BENCHMARK(BM_LocalSaveSetGetMoneyText);

// SaveGame with a thousand changed keys: one transaction through the prepared insert.
void BM_LocalSaveFlushThousandKeysToSqlite(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "pawtel-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so from here on pattern is the
    // real directory path.
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary directory");
        return;
    }
    SingletonRegistry::ResetForTest();
    {
        SqliteStore store;
        if (store.Open(pattern).status != StoreOpenStatus::Ok) {
            state.SkipWithError("store did not open");
            return;
        }
        Services::SetStore(&store);
        const std::vector<std::string> keys = FloorKeys();
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // A new round number gives all the keys a changed value for the next flush; setting
            // them is not timed.
            ++round;
            for (const std::string& key : keys) {
                LocalSave::SetInt(key, round);
            }
            state.ResumeTiming();
            if (!LocalSave::Flush()) {
                state.SkipWithError("commit failed");
                break;
            }
        }
        state.SetItemsProcessed(state.iterations() * KEY_COUNT);
        // The store is detached while it still exists, destroyed at the end of the block, and only
        // then is its directory removed.
        Services::SetStore(nullptr);
    }
    SingletonRegistry::ResetForTest();
    fs::remove_all(pattern);
}
BENCHMARK(BM_LocalSaveFlushThousandKeysToSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawtel
