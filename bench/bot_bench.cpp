#include <benchmark/benchmark.h>

#include "app/game_wiring.hpp"
#include "automation/command_registry.hpp"
#include "automation/state_dump.hpp"
#include "bot/bot_player.hpp"
#include "bot/model_bot_actions.hpp"
#include "headless_game.hpp"

namespace pawtel {
namespace {

// The greedy bot plays a day of game time from a fresh save: the model and the game logic of
// every frame, the bot's decisions once a second, no drawing and no hotel built, as in a bot run.
void BM_BotPlaysADay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            HeadlessGame game({}, HeadlessGame::Wiring::WithoutHotels);
            CommandRegistry commands;
            StateDump dump;
            RegisterAllCommands(commands, dump);
            ModelBotActions actions(game.Loop(), commands);
            BotPlayer bot(game.Loop(), actions, *PlayStyle::Named("greedy"));
            state.ResumeTiming();
            bot.Play(24.0);
            state.PauseTiming();
            state.counters["floors"] = static_cast<double>(bot.Report().Samples().back().floorsOpen);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BotPlaysADay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace pawtel
