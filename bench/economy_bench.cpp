#include <benchmark/benchmark.h>

#include <string>
#include "alloc_counter.hpp"

#include "app/launch_order.hpp"
#include "core/co_delegator.hpp"
#include "core/local_save.hpp"
#include "engine/services/services.hpp"
#include "headless_game.hpp"
#include "model/factory_mgr.hpp"
#include "progression/play_stats.hpp"

namespace pawtel {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES_PER_HOUR = 60 * 60 * 60;
// The largest world: its three hotels, thirty floors.
constexpr int BIG_WORLD = 102;
constexpr int BIG_FIRST = 7;
constexpr int BIG_LAST = 9;

// A save that got this far has played for more than six hours: its ring of income samples is
// full, with texts as long as the world's incomes give.
void FullWorld() {
    SaveFloorLevels(BIG_WORLD, BIG_FIRST, BIG_LAST, 25);
    std::string samples = "3.9555555555555556e+92";
    for (size_t sample = 1; sample < PlayStats::SAMPLE_COUNT; ++sample) {
        samples += ",3.9555555555555556e+92";
    }
    LocalSave::SetString(PlayStats::INCOME_SAMPLES_KEY, samples);
}

// Hotel 4 complete at level 15, hotel 5 with six floors at level 8, in the second world.
void MidGameSave() {
    SaveFloorLevels(101, 4, 4, 15);
    SaveFloorLevels(101, 5, 5, 0);
    for (int floor = 41; floor <= 46; ++floor) {
        LocalSave::SetInt("FLOOR_LEVEL_" + std::to_string(floor) + "_5", 8);
    }
}

void WarmUp(GameLoop& loop) {
    for (int frame = 0; frame < 600; ++frame) {
        loop.RunFrame();
    }
}

void ReportAllocations(benchmark::State& state, int64_t before) {
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before),
                                                        benchmark::Counter::kAvgIterations);
}

// The economy's update steps of one frame, in their frame order.
void RunModelFrame(HeadlessGame& game) {
    Time::BeginFrame(FRAME);
    game.Clock().AdvanceSixtieth();
    LaunchOrder::RunFrameSteps({"TimeMgr", "FactoryMgr", "OfflineMgr", "PlayStats", "PlayTime", "BoostMgr"});
}

// Seventy seconds first: every dog has walked in and stored its state, and every once-a-minute
// key exists, the steady state of play.
void MeasureModelFrames(benchmark::State& state, HeadlessGame& game) {
    for (int frame = 0; frame < 70 * 60; ++frame) {
        RunModelFrame(game);
    }
    LocalSave::Flush();
    const int64_t before = HeapAllocationCount();
    for (auto _ : state) {
        RunModelFrame(game);
    }
    ReportAllocations(state, before);
    state.counters["income/s"] = FactoryMgr::Instance().FactorysPerSecondIncome();
}

// The figure the game needs: one frame of the models alone, every floor of the largest world
// open at level 25 with all its dogs, no window or scene answering their messages.
void BM_ModelFrameFullWorld(benchmark::State& state) {
    HeadlessGame game(FullWorld, HeadlessGame::Wiring::ModelsOnly);
    MeasureModelFrames(state, game);
}
BENCHMARK(BM_ModelFrameFullWorld)->Unit(benchmark::kMicrosecond);

// The same steps in the wired game, warmed up by whole frames: the HUD's and the scene's
// listeners answer the models' messages inside the steps; their own updates are not run.
void BM_ModelFrameFullWorldWithListeners(benchmark::State& state) {
    HeadlessGame game(FullWorld);
    WarmUp(game.Loop());
    MeasureModelFrames(state, game);
}
BENCHMARK(BM_ModelFrameFullWorldWithListeners)->Unit(benchmark::kMicrosecond);

// The same world through the whole headless frame: every component, routine and store tick.
void BM_HeadlessFrameFullWorld(benchmark::State& state) {
    HeadlessGame game(FullWorld);
    WarmUp(game.Loop());
    const int64_t before = HeapAllocationCount();
    for (auto _ : state) {
        game.Loop().RunFrame();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_HeadlessFrameFullWorld)->Unit(benchmark::kMicrosecond);

// The models' frame with what runs around them in a headless frame: the routines (a restored
// dog's delay) and the store's commit once a second.
void RunModelFrameWithStore(HeadlessGame& game) {
    RunModelFrame(game);
    CoDelegator::Instance().TickRoutines(Time::DeltaTime(), Time::UnscaledDeltaTime());
    LocalSave::Tick();
}

void PlayAnHour(benchmark::State& state, HeadlessGame::Wiring wiring, void (*runFrame)(HeadlessGame&)) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            HeadlessGame game(MidGameSave, wiring);
            state.ResumeTiming();
            for (int frame = 0; frame < FRAMES_PER_HOUR; ++frame) {
                runFrame(game);
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    // Game seconds played per second of the measured time.
    state.counters["game_s_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * FRAMES_PER_HOUR / 60.0, benchmark::Counter::kIsRate);
}

void RunWholeFrame(HeadlessGame& game) {
    game.Loop().RunFrame();
}

// The figure the game needs: one hour of game time of the models alone, from a save in the
// second world.
void BM_HourFromMidGameSave(benchmark::State& state) {
    PlayAnHour(state, HeadlessGame::Wiring::ModelsOnly, RunModelFrameWithStore);
}
BENCHMARK(BM_HourFromMidGameSave)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same hour through the whole headless frame, scene and HUD included (no drawing).
void BM_HourFromMidGameSaveWholeFrame(benchmark::State& state) {
    PlayAnHour(state, HeadlessGame::Wiring::WholeGame, RunWholeFrame);
}
BENCHMARK(BM_HourFromMidGameSaveWholeFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same hour through the whole headless frame with no hotel built (--views off).
void BM_HourFromMidGameSaveWithoutHotels(benchmark::State& state) {
    PlayAnHour(state, HeadlessGame::Wiring::WithoutHotels, RunWholeFrame);
}
BENCHMARK(BM_HourFromMidGameSaveWithoutHotels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pawtel
