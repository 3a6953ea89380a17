#include <benchmark/benchmark.h>

#include <string>
#include "alloc_counter.hpp"

#include "core/launch_hooks.hpp"
#include "core/local_save.hpp"
#include "engine/services/services.hpp"
#include "headless_game.hpp"
#include "model/factory_mgr.hpp"

namespace pawtel {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES_PER_HOUR = 60 * 60 * 60;
// The largest world: its three hotels, thirty floors.
constexpr int BIG_WORLD = 102;
constexpr int BIG_FIRST = 7;
constexpr int BIG_LAST = 9;

void FullWorld() {
    SaveFloorLevels(BIG_WORLD, BIG_FIRST, BIG_LAST, 25);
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

// One frame of the model alone: the economy's update steps in their frame order, every floor of
// the largest world open at level 25 with all its dogs.
void BM_ModelFrameFullWorld(benchmark::State& state) {
    HeadlessGame game(FullWorld);
    WarmUp(game.Loop());
    const int64_t before = HeapAllocationCount();
    for (auto _ : state) {
        Time::BeginFrame(FRAME);
        game.Clock().AdvanceSixtieth();
        LaunchHooks::RunUpdate(UpdateStep::TimeMgr);
        LaunchHooks::RunUpdate(UpdateStep::FactoryMgr);
        LaunchHooks::RunUpdate(UpdateStep::BoostMgr);
    }
    ReportAllocations(state, before);
    state.counters["income/s"] = FactoryMgr::Instance().FactorysPerSecondIncome();
}
BENCHMARK(BM_ModelFrameFullWorld)->Unit(benchmark::kMicrosecond);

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

// One hour of game time, headless and without drawing, from a save in the second world.
void BM_HourFromMidGameSave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            HeadlessGame game(MidGameSave);
            state.ResumeTiming();
            for (int frame = 0; frame < FRAMES_PER_HOUR; ++frame) {
                game.Loop().RunFrame();
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HourFromMidGameSave)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pawtel
