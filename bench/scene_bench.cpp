#include <benchmark/benchmark.h>

#include <chrono>

#include "alloc_counter.hpp"
#include "core/launch_hooks.hpp"
#include "engine/services/services.hpp"
#include "headless_game.hpp"
#include "scene/factory_view.hpp"
#include "scene/factory_view_mgr.hpp"
#include "scene/office_ctrl.hpp"

namespace pawtel {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Hotel 1 with all ten floors open at level 25: 80 dogs seated, the porter on his round, and,
// after two minutes of play, the office heap full.
void FullBuilding() {
    SaveFloorLevels(100, 1, 1, 25);
}

// The scene's update steps of one frame (tap detector, factory view with its floors, dogs and
// porter, camera), timed apart from the model steps that run before them in the same frame.
void BM_SceneViewFrameFullBuilding(benchmark::State& state) {
    HeadlessGame game(FullBuilding);
    for (int frame = 0; frame < 120 * 60; ++frame) {
        game.Loop().RunFrame();
    }
    const int64_t before = HeapAllocationCount();
    double viewSeconds = 0.0;
    for (auto _ : state) {
        Time::BeginFrame(FRAME);
        game.Clock().AdvanceSixtieth();
        LaunchHooks::RunUpdate(UpdateStep::FactoryMgr);
        const auto start = std::chrono::steady_clock::now();
        LaunchHooks::RunUpdate(UpdateStep::ClickCtrl);
        LaunchHooks::RunUpdate(UpdateStep::FactoryViewMgr);
        LaunchHooks::RunUpdate(UpdateStep::CameraViewMgr);
        viewSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["view us/frame"] =
        benchmark::Counter(viewSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before),
                                                        benchmark::Counter::kAvgIterations);
    const FactoryView* view = FactoryViewMgr::Instance().CurrentView();
    state.counters["heap boxes"] = view != nullptr ? view->officeCtrl->BoxCount() : 0;
}
BENCHMARK(BM_SceneViewFrameFullBuilding)->Unit(benchmark::kMicrosecond);

// The whole headless frame of the same building: models, scene, components, tweens and routines.
void BM_SceneHeadlessFrameFullBuilding(benchmark::State& state) {
    HeadlessGame game(FullBuilding);
    for (int frame = 0; frame < 120 * 60; ++frame) {
        game.Loop().RunFrame();
    }
    const int64_t before = HeapAllocationCount();
    for (auto _ : state) {
        game.Loop().RunFrame();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SceneHeadlessFrameFullBuilding)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pawtel
