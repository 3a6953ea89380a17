/*
 * Times a complete headless start, from an empty store to the main state. Each iteration installs
 * its own store and clock, loads the save, boots the game and runs frames until the main state is
 * reached, then resets the shared state untimed so that the next start is fresh again.
 */
#include <benchmark/benchmark.h>

#include "app/game_assembly.hpp"
#include "core/game_loop.hpp"
#include "core/game_state_mgr.hpp"
#include "core/local_save.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "platform/headless/headless_backend.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "support/game_reset.hpp"

namespace pawtel {
namespace {

class SilentSink : public LogSink {
  public:
    void Write(LogLevel, std::string_view) override {}
};

// A fresh game on a memory store, from the start-up object to the main state, with the real tables.
void BM_HeadlessBootToMain(benchmark::State& state) {
    SilentSink silent;
    ScopedLogSink scoped(&silent);
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    long frames = 0;
    for (auto _ : state) {
        MemoryStore store;
        ManualClock clock(1767225600.0);
        Services::SetStore(&store);
        Services::SetClock(&clock);
        LocalSave::Load();
        HeadlessBackend backend;
        GameLoop loop(backend, &clock, true);
        GameAssembly game(loop, {});
        game.Boot();
        // The state advances inside RunFrame, so the number of frames is a result of the boot, not
        // a setting.
        while (GameStateMgr::Instance().curState != GameState::Main) {
            loop.RunFrame();
            ++frames;
        }
        // Services holds plain pointers to this iteration's locals, so they are cleared before the
        // locals go out of scope.
        state.PauseTiming();
        testing::ResetGameForTest();
        Services::SetStore(nullptr);
        Services::SetClock(nullptr);
        state.ResumeTiming();
    }
    // kAvgIterations divides the sum by the iterations: 300 frames over 3 boots show as 100.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessBootToMain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawtel
