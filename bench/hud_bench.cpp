#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "alloc_counter.hpp"
#include "core/game_loop.hpp"
#include "headless_game.hpp"
#include "model/factory_mgr.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/main_window.hpp"

namespace pawtel {
namespace {

constexpr std::array<std::string_view, 23> WINDOWS{
    "RoomUpgradeWindow", "ResetFloorWindow", "NewFloorWindow",    "OfflineWindow", "FlyRewardWindow",
    "NewWorldWindow",    "SettingWindow",    "MsgTipWindow",      "UpgradeWindow", "CEOWindow",
    "CEOUpgradeWindow",  "MissionWindow",    "AchievementWindow", "ShopWindow",    "SpinWindow",
    "TipGiftWindow",     "TipGuideWindow",   "TipNewsWindow",     "RateWindow",    "StatsWindow",
    "AdCardWindow",      "GoldItemWindow",   "BoostWindow"};

// A game at its main state with the first room open and earning, played for a minute so that
// every pool and text has reached its steady size.
void PlayFirstMinute(HeadlessGame& game) {
    for (int frame = 0; frame < 120; ++frame) {
        game.Loop().RunFrame();
    }
    MainWindow::Instance()->floorUnlockPanel->factoryUI->OnUnlockClick();
    for (int frame = 0; frame < 3600; ++frame) {
        game.Loop().RunFrame();
    }
}

// One frame of the whole game with the HUD open and the factory earning: the HUD's counters,
// timers, flying bonus and floor panel follow the models.
void BM_HudFrame(benchmark::State& state) {
    HeadlessGame game;
    PlayFirstMinute(game);
    const int64_t before = HeapAllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        game.Loop().RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(HeapAllocationCount() - before) /
                                         static_cast<double>(std::max<int64_t>(frames, 1));
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

// The first opening of each window: its template is read, built and laid out.
void BM_OpenWindowFirstTime(benchmark::State& state) {
    const std::string_view name = WINDOWS[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(name));
    for (auto _ : state) {
        state.PauseTiming();
        {
            HeadlessGame game;
            PlayFirstMinute(game);
            state.ResumeTiming();
            WindowMgr::Instance().OpenWindow(name);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindowFirstTime)
    ->DenseRange(0, WINDOWS.size() - 1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawtel
