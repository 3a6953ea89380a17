#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "alloc_counter.hpp"
#include "app/game_assembly.hpp"
#include "app/launch_order.hpp"
#include "core/game_loop.hpp"
#include "core/game_state_mgr.hpp"
#include "core/local_save.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "engine/services/store.hpp"
#include "headless_game.hpp"
#include "platform/sdl_gl/sdl_backend.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/factory_view.hpp"
#include "scene/factory_view_mgr.hpp"
#include "scene/office_ctrl.hpp"
#include "support/game_reset.hpp"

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
        LaunchOrder::RunFrameSteps({"FactoryMgr", "OfflineMgr", "PlayStats", "PlayTime"});
        const auto start = std::chrono::steady_clock::now();
        LaunchOrder::RunFrameSteps({"ClickCtrl", "FactoryViewMgr", "CameraViewMgr"});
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

class QuietLog : public LogSink {
  public:
    void Write(LogLevel, std::string_view) override {}
};

// A game drawn in a real window: the world through the scene's camera, its overlay, then the
// interface, as the game's window draws them. The CPU time is the whole process's, the threads
// of the GL driver included (on llvmpipe they do most of the drawing); the wait for the
// 60-a-second cap is not counted.
void RunDrawnFrames(benchmark::State& state, void (*prepareSave)()) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no DISPLAY; run under xvfb-run");
        return;
    }
    QuietLog quiet;
    ScopedLogSink scopedSink(&quiet);
    MemoryStore store;
    ManualClock clock(HeadlessGame::START_CLOCK);
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    Services::SetStore(&store);
    Services::SetClock(&clock);
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(error, PAWTEL_SOURCE_RESOURCES);
    if (backend == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    LocalSave::Load();
    prepareSave();
    GameLoop loop(*backend, &clock, true);
    GameAssembly game(loop, {});
    game.BootToMain();
    // Two minutes of play undrawn, as the other benchmarks warm, so the dogs are seated and the
    // pools have grown; then drawn frames until every sprite is rasterised and every buffer grown.
    for (int frame = 0; frame < 120 * 60; ++frame) {
        loop.Step();
    }
    for (int frame = 0; frame < 600; ++frame) {
        loop.RunFrame();
    }
    const int64_t before = HeapAllocationCount();
    double changedScreens = 0.0;
    const glm::ivec2 screen = backend->BatchRenderer().ViewportPixels();
    for (auto _ : state) {
        loop.RunFrame();
        changedScreens += static_cast<double>(backend->BatchRenderer().LastFrame().changedPixels) /
                          (static_cast<double>(screen.x) * screen.y);
    }
    // The share of the window drawn again in an average frame; the rest was kept from the frame before.
    state.counters["redrawn"] = benchmark::Counter(changedScreens, benchmark::Counter::kAvgIterations);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["draw calls"] = backend->BatchRenderer().LastFrame().drawCalls;
    testing::ResetGameForTest();
    Services::SetStore(nullptr);
    Services::SetClock(nullptr);
}

void BM_SceneDrawnFrameFullBuilding(benchmark::State& state) {
    RunDrawnFrames(state, FullBuilding);
}
BENCHMARK(BM_SceneDrawnFrameFullBuilding)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->MeasureProcessCPUTime();

// The first screen of a new game: hotel 1 with every floor still locked, the HUD over it.
void BM_MainScreenDrawnFrame(benchmark::State& state) {
    RunDrawnFrames(state, [] {});
}
BENCHMARK(BM_MainScreenDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->MeasureProcessCPUTime();

}  // namespace
}  // namespace pawtel
