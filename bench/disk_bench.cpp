#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/game_session.hpp"
#include "support/game_reset.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

struct ProcessIo {
    // Bytes this process sent to storage (the kernel counts a page when it is first dirtied).
    double writeBytes = 0.0;
    // Bytes handed to write(2) and its kin, whether or not they reach a disk.
    double writtenChars = 0.0;
};

ProcessIo ReadProcessIo() {
    std::ifstream io("/proc/self/io");
    ProcessIo read;
    std::string name;
    double value = 0.0;
    while (io >> name >> value) {
        if (name == "write_bytes:") {
            read.writeBytes = value;
        } else if (name == "wchar:") {
            read.writtenChars = value;
        }
    }
    return read;
}

// One whole run of the game as the command line starts it: its store, log, analytics file and
// backups in dataDir.
void RunTheGame(LaunchOptions options) {
    RunGame(options);
    testing::ResetGameForTest();
}

struct DiskRun {
    fs::path root;
    LaunchOptions options;
};

// A data directory in the temporary folder (a real filesystem here, not memory) holding the save
// three hours of the greedy bot left: hotel 5 of the second world, every boost idle.
std::optional<DiskRun> MidGameSave() {
    std::string pattern = (fs::temp_directory_path() / "pawtel-disk-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    DiskRun run{pattern, {}};
    run.options.headless = true;
    run.options.dataDir = (run.root / "data").string();
    run.options.resources = PAWTEL_SOURCE_RESOURCES;
    run.options.ads = "instant";
    run.options.gameVersion = "bench";
    LaunchOptions bot = run.options;
    bot.bot = "greedy";
    bot.botHours = 3.0;
    bot.botReport = (run.root / "report").string();
    bot.views = false;
    RunTheGame(bot);
    return run;
}

// What the whole process wrote while the game ran once with these options, from its start-up to
// its quit: the store, the log, the analytics file and the backups.
void MeasureWrites(benchmark::State& state, const DiskRun& run, const LaunchOptions& options) {
    for (auto _ : state) {
        const ProcessIo before = ReadProcessIo();
        RunTheGame(options);
        const ProcessIo after = ReadProcessIo();
        state.counters["MB_written"] = (after.writeBytes - before.writeBytes) / 1e6;
        state.counters["MB_to_write_calls"] = (after.writtenChars - before.writtenChars) / 1e6;
    }
    fs::remove_all(run.root);
}

// A game hour left open with the hotels on show: the figure a player's disk sees.
void BM_DiskWrittenPerGameHourLeftOpen(benchmark::State& state) {
    const std::optional<DiskRun> run = MidGameSave();
    if (!run) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path script = run->root / "hour.txt";
    std::ofstream(script) << "fastforward 3600\nquit\n";
    LaunchOptions options = run->options;
    options.script = script.string();
    MeasureWrites(state, *run, options);
}
BENCHMARK(BM_DiskWrittenPerGameHourLeftOpen)->Unit(benchmark::kSecond)->Iterations(1);

// A game hour of the greedy bot's play from the same save: boosts running, purchases, claims and
// their analytics events every few seconds.
void BM_DiskWrittenPerGameHourOfBusyPlay(benchmark::State& state) {
    const std::optional<DiskRun> run = MidGameSave();
    if (!run) {
        state.SkipWithError("no temporary folder");
        return;
    }
    LaunchOptions options = run->options;
    options.bot = "greedy";
    options.botHours = 1.0;
    options.botReport = (run->root / "report").string();
    options.views = false;
    MeasureWrites(state, *run, options);
}
BENCHMARK(BM_DiskWrittenPerGameHourOfBusyPlay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace pawtel
