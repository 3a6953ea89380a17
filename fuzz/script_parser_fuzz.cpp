// Feeds arbitrary bytes as script lines to the script runner of a headless game booted once (on
// a memory store and the manual clock, with the shipped tables), and checks the invariants after
// every line. Long waits are cut short so that one input stays fast; a quit boots a new game.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/game_assembly.hpp"
#include "app/game_wiring.hpp"
#include "automation/command_registry.hpp"
#include "automation/invariants.hpp"
#include "automation/script_number.hpp"
#include "automation/script_runner.hpp"
#include "automation/state_dump.hpp"
#include "core/game_loop.hpp"
#include "core/game_state_mgr.hpp"
#include "core/local_save.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "engine/services/store.hpp"
#include "platform/headless/headless_backend.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "support/game_reset.hpp"

namespace {

constexpr double START_CLOCK = 1767225600.0;
// Game seconds one line may run; `wait` and `frames` beyond it are skipped.
constexpr double MOST_SECONDS_PER_LINE = 1.0;
constexpr size_t MOST_LINES = 64;

class DiscardSink : public pawtel::LogSink {
  public:
    void Write(pawtel::LogLevel, std::string_view line) override { written += line.size(); }
    size_t written = 0;
};

// One booted game and its script runner; the runner's output goes nowhere.
struct FuzzGame {
    FuzzGame() {
        pawtel::Services::SetStore(&store);
        pawtel::Services::SetClock(&clock);
        pawtel::LocalSave::Load();
        game.Boot();
        pawtel::RegisterAllCommands(commands, state);
        // Up to the main state, so that the windows (and the statics their canvases register
        // with) exist before the exit handler below is registered.
        while (pawtel::GameStateMgr::Instance().curState != pawtel::GameState::Main && loop.RunFrame()) {
        }
    }
    ~FuzzGame() {
        // Also the scene singletons the managers' teardown creates again: left in place, the game
        // booted after a quit never reaches its main state.
        pawtel::testing::ResetGameForTest();
        pawtel::Services::SetStore(nullptr);
        pawtel::Services::SetClock(nullptr);
    }
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

    pawtel::MemoryStore store;
    pawtel::ManualClock clock{START_CLOCK};
    pawtel::HeadlessBackend backend;
    pawtel::GameLoop loop{backend, &clock, true};
    pawtel::GameAssembly game{loop, {}};
    pawtel::CommandRegistry commands;
    pawtel::StateDump state;
    std::ostringstream out;
    std::ostringstream err;
    pawtel::ScriptRunner runner{loop, commands, out, err};
};

bool TooLong(const pawtel::CommandArgs& words) {
    // A drag's last word is how long it takes.
    const bool timedDrag = words.size() == 6 && words[0] == "drag";
    if (words.size() != 2 && !timedDrag) {
        return false;
    }
    const auto number = pawtel::ParseScriptNumber(words.back());
    if (words[0] == "wait" || timedDrag) {
        return number && *number > MOST_SECONDS_PER_LINE;
    }
    if (words[0] == "frames") {
        return number && *number > MOST_SECONDS_PER_LINE * 60.0;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DiscardSink sink;
    pawtel::Log::SetSink(&sink);
    // The shipped resources, beside this file in the source tree.
    static const bool rooted =
        (pawtel::LocalAssetMgr::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "data"),
         true);
    (void)rooted;
    static std::unique_ptr<FuzzGame> game;
    if (game == nullptr || game->loop.HasQuit()) {
        game.reset();
        game = std::make_unique<FuzzGame>();
        // The scene's objects must go before the statics they unregister from, as when the
        // game ends; an exit handler registered after the boot runs before those statics die.
        static const bool tornDownAtExit = std::atexit([] { game.reset(); }) == 0;
        (void)tornDownAtExit;
    }
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    for (size_t number = 1; number <= MOST_LINES && std::getline(lines, line) && !game->loop.HasQuit();
         ++number) {
        if (TooLong(pawtel::SplitScriptLine(line))) {
            continue;
        }
        game->runner.RunLine(line, static_cast<int>(number));
        for (const std::string& failure : pawtel::Invariants::Check()) {
            std::fprintf(stderr, "after '%s': %s\n", line.c_str(), failure.c_str());
            std::abort();
        }
    }
    game->out.str({});
    game->err.str({});
    return 0;
}
