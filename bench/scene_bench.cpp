#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <optional>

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

// A game in a real window, booted to its main state from the save `prepareSave` leaves, then
// warmed: two minutes of play undrawn, as the other benchmarks warm, so the dogs are seated and
// the pools have grown; then drawn frames until every sprite is rasterised and every buffer grown.
// `fixedStep` steps the game 1/60 s a frame whatever the wall clock says, as the frame benchmarks
// need; without it the game follows the wall clock, as a player's window does.
class DrawnGame {
  public:
    DrawnGame(benchmark::State& state, void (*prepareSave)(), WindowSize size, bool fixedStep)
        : clock_(HeadlessGame::START_CLOCK) {
        if (std::getenv("DISPLAY") == nullptr) {
            state.SkipWithError("no DISPLAY; run under xvfb-run");
            return;
        }
        LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
        Services::SetStore(&store_);
        Services::SetClock(&clock_);
        std::string error;
        backend_ = SdlBackend::Create(error, PAWTEL_SOURCE_RESOURCES, size);
        if (backend_ == nullptr) {
            state.SkipWithError(error.c_str());
            return;
        }
        LocalSave::Load();
        prepareSave();
        loop_.emplace(*backend_, &clock_, fixedStep);
        game_.emplace(*loop_, GameAssembly::Options{});
        game_->BootToMain();
        for (int frame = 0; frame < 120 * 60; ++frame) {
            loop_->Step();
        }
        for (int frame = 0; frame < 600; ++frame) {
            loop_->RunFrame();
        }
    }
    ~DrawnGame() {
        testing::ResetGameForTest();
        Services::SetStore(nullptr);
        Services::SetClock(nullptr);
    }
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    bool Ready() const { return game_.has_value(); }
    GameLoop& Loop() { return *loop_; }
    SdlBackend& Backend() { return *backend_; }

  private:
    QuietLog quiet_;
    ScopedLogSink scopedSink_{&quiet_};
    MemoryStore store_;
    ManualClock clock_;
    std::unique_ptr<SdlBackend> backend_;
    std::optional<GameLoop> loop_;
    std::optional<GameAssembly> game_;
};

// A game drawn in a real window: the world through the scene's camera, its overlay, then the
// interface, as the game's window draws them. The CPU time is the whole process's, the threads
// of the GL driver included (on llvmpipe they do most of the drawing); the wait for the
// 60-a-second cap is not counted.
void RunDrawnFrames(benchmark::State& state, void (*prepareSave)(), WindowSize size) {
    DrawnGame game(state, prepareSave, size, true);
    if (!game.Ready()) {
        return;
    }
    const int64_t before = HeapAllocationCount();
    double changedScreens = 0.0;
    double changedBoxes = 0.0;
    const GlBatchRenderer& renderer = game.Backend().BatchRenderer();
    const glm::ivec2 screen = renderer.ViewportPixels();
    for (auto _ : state) {
        game.Loop().RunFrame();
        changedScreens += static_cast<double>(renderer.LastFrame().changedPixels) /
                          (static_cast<double>(screen.x) * screen.y);
        changedBoxes += renderer.LastFrame().changedBoxes;
    }
    // Read before the counters are written: each new counter is a node of their map.
    const int64_t allocations = HeapAllocationCount() - before;
    // The share of the window drawn again in an average frame (the rest was kept from the frame
    // before), and the boxes it was drawn in.
    state.counters["redrawn"] = benchmark::Counter(changedScreens, benchmark::Counter::kAvgIterations);
    state.counters["boxes"] = benchmark::Counter(changedBoxes, benchmark::Counter::kAvgIterations);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["draw calls"] = renderer.LastFrame().drawCalls;
}

// The window's size from the benchmark's arguments: width, height.
WindowSize SizeOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void BM_SceneDrawnFrameFullBuilding(benchmark::State& state) {
    RunDrawnFrames(state, FullBuilding, SizeOf(state));
}
BENCHMARK(BM_SceneDrawnFrameFullBuilding)
    ->Args({540, 960})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->MeasureProcessCPUTime();

// The first screen of a new game: hotel 1 with every floor still locked, the HUD over it.
void BM_MainScreenDrawnFrame(benchmark::State& state) {
    RunDrawnFrames(
        state, [] {}, WindowSize{});
}
BENCHMARK(BM_MainScreenDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->MeasureProcessCPUTime();

// What the window system tells the window before it idles: 0 nothing (in front, focused),
// otherwise this window event.
SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    return event;
}

// A new game's first screen left alone in its window for whole wall seconds, the game following
// the wall clock as a player's window does: each iteration is one second, so the CPU column is
// the whole process's CPU per wall second. Argument 0: in front; 1: another window has the focus;
// 2: minimised.
void BM_IdleMainScreenWallSecond(benchmark::State& state) {
    DrawnGame game(
        state, [] {}, WindowSize{}, false);
    if (!game.Ready()) {
        return;
    }
    const Uint8 kinds[] = {0, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED};
    if (const Uint8 kind = kinds[state.range(0)]; kind != 0) {
        SDL_Event event = WindowEvent(kind);
        SDL_PushEvent(&event);
    }
    // The event is taken and the pace settles.
    for (int frame = 0; frame < 10; ++frame) {
        game.Loop().RunFrame();
    }
    const uint64_t shownBefore = game.Backend().FramesShown();
    const uint64_t keptBefore = game.Backend().FramesKept();
    for (auto _ : state) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < end) {
            game.Loop().RunFrame();
        }
    }
    const auto seconds = static_cast<double>(state.iterations());
    state.counters["shown/s"] = static_cast<double>(game.Backend().FramesShown() - shownBefore) / seconds;
    state.counters["kept/s"] = static_cast<double>(game.Backend().FramesKept() - keptBefore) / seconds;
}
BENCHMARK(BM_IdleMainScreenWallSecond)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace pawtel
