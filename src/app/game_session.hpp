#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/window_size.hpp"

namespace pawtel {

// Everything the command line can ask for.
struct LaunchOptions {
    std::string dataDir;
    std::string resources;
    std::optional<uint64_t> seed;
    std::optional<double> clock;
    std::string ads = "simulated";
    bool headless = false;
    std::string script;
    std::string screenshot;
    int frames = 1;
    // The window's size in screen points; headless runs lay out on the reference screen.
    WindowSize windowSize;
    bool verbose = false;
    // --bot greedy: play `botHours` hours of game time and write the balance report to botReport.
    std::string bot;
    double botHours = 24.0;
    std::string botReport;
    // How the bot acts: "models" (the model-level commands) or "screen" (input on the screen).
    std::string botThrough = "models";
    // Off, the hotels are not built or animated; the game's rules all live in the models, so a
    // run plays the same. Bot runs default to off.
    bool views = true;
    // Save work that runs instead of the game: write the save to a file, replace it from one,
    // or bring back a backup ("latest" or a file).
    std::string exportSave;
    std::string importSave;
    std::string restoreBackup;
    // Recorded in exported saves.
    std::string gameVersion;
};

// A headless run without a --clock starts at this moment (2026-01-01 00:00:00 UTC), so that
// every run of a script is the same.
inline constexpr double DEFAULT_HEADLESS_CLOCK = 1767225600.0;

// Exit statuses of the game.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_START_FAILED = 1;
inline constexpr int EXIT_BAD_SCRIPT = 2;
// The last save at quit did not reach the disk (see the emergency export beside the store).
inline constexpr int EXIT_SAVE_FAILED = 3;

// Sets up the services (data directory, log, store, clock, randomness, resources, front end),
// boots the game and runs it until it quits; returns the exit status.
int RunGame(const LaunchOptions& options);

// Where the game keeps its saves: --data-dir, else $XDG_DATA_HOME/pawtel, else
// ~/.local/share/pawtel.
std::string ResolveDataDir(const std::string& requested);

}  // namespace pawtel
