/*
 * Turns the command line into one LaunchOptions and hands it to RunGame, whose result becomes the
 * exit code. CLI11 fills most fields directly and runs the validators while it parses, so a bad
 * value ends the run before any folder is searched. The resource folder is settled next, and only
 * then the two settings that depend on other options: whether hotels are shown, and which
 * advertisement service a bot gets.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/game_session.hpp"
#include "engine/services/clock.hpp"
#include "platform/resource_root.hpp"

namespace {

// The error_code overload returns an empty path on failure instead of throwing, so where
// /proc/self/exe can't be read the search still goes on, with an empty binary path.
std::filesystem::path RunningBinary() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

// The folder --resources named, or the first one found where a build tree, an install or the
// source tree keeps them; nothing (with the reason printed) when there is no usable one.
std::optional<std::string> ChooseResources(const std::string& named) {
    // A named folder is final: if it holds no resources the start fails, and no other place is
    // tried in its stead. An empty name means that the option was not given.
    if (!named.empty()) {
        if (pawtel::ResourceRoot::Holds(named)) {
            return named;
        }
        std::cerr << "pawtel: " << named << " holds no game resources (no refdata/ and ui/ folders)\n";
        return std::nullopt;
    }
    const std::filesystem::path binary = RunningBinary();
    if (std::optional<std::filesystem::path> found =
            pawtel::ResourceRoot::Find(binary, PAWTEL_SOURCE_RESOURCES)) {
        return found->string();
    }
    std::cerr << "pawtel: the game's resources were not found; looked in:\n";
    // Candidates must get the same two arguments as Find above, or the places printed would not
    // belong to the search that failed.
    for (const std::filesystem::path& candidate :
         pawtel::ResourceRoot::Candidates(binary, PAWTEL_SOURCE_RESOURCES)) {
        std::cerr << "  " << candidate.string() << "\n";
    }
    std::cerr << "Reinstall the game, or name the folder with --resources DIR.\n";
    return std::nullopt;
}

// CLI11 takes an empty string from a validator as acceptance and any other text as the error to
// show. The test is the same Parse that the option's callback uses, so a text accepted here can be
// converted there.
CLI::Validator ValidWindowSize() {
    return CLI::Validator(
        [](const std::string& text) {
            return pawtel::WindowSize::Parse(text)
                       ? std::string()
                       : "expected WxH with sides from " + std::to_string(pawtel::WindowSize::MIN_SIDE) +
                             " to " + std::to_string(pawtel::WindowSize::MAX_SIDE) + ", e.g. 1280x720";
        },
        "WxH");
}

// NaN, infinities and years past 9999 would poison every time stamp the game derives.
CLI::Validator ValidClock() {
    return CLI::Validator(
        [](const std::string& text) {
            // Text such as "nan" can convert to a double, so a successful conversion is not enough
            // and the range is tested too. When the conversion fails, the range test is skipped.
            double seconds = 0.0;
            const bool parsed = CLI::detail::lexical_cast(text, seconds);
            return parsed && pawtel::Clock::IsWithinRange(seconds)
                       ? std::string()
                       : "expected UNIX seconds from -62135596800 to 253402300799 (the years 1 to 9999)";
        },
        "SECONDS");
}

}  // namespace

int main(int argc, char** argv) {
    pawtel::LaunchOptions options;

    CLI::App app{"Pawtel: run a chain of dog hotels."};
    app.set_version_flag("--version", std::string("pawtel ") + PAWTEL_VERSION);
    app.add_option("--data-dir", options.dataDir, "where saves, the log and analytics go");
    app.add_option("--resources", options.resources, "the resource folder (tables, templates, art)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "seed of the random source");
    app.add_option("--clock", options.clock, "start the game clock at these UNIX seconds")
        ->check(ValidClock());
    app.add_option("--ads", options.ads, "advertisement service")
        ->check(CLI::IsMember({"simulated", "instant", "unavailable", "failing"}));
    app.add_flag("--headless", options.headless, "no window: fixed 1/60 s frames, as fast as possible");
    app.add_option("--script", options.script, "run script commands from FILE, or - for standard input");
    app.add_option("--screenshot", options.screenshot, "write a PNG of the window after --frames frames");
    app.add_option("--frames", options.frames, "frames to run before the screenshot")
        ->check(CLI::NonNegativeNumber);
    // The callback dereferences the parsed size without testing it. That holds because CLI11 runs
    // an option's checks before its callback; without the check below, a text like "wide" would
    // reach the dereference with no value.
    app.add_option_function<std::string>(
           "--window-size",
           [&options](const std::string& text) { options.windowSize = *pawtel::WindowSize::Parse(text); },
           "the window's size in points, WxH (default 540x960; 1280x720 for landscape)")
        ->check(ValidWindowSize());
    app.add_flag("--verbose", options.verbose, "also show information lines of the log on standard error");
    options.gameVersion = PAWTEL_VERSION;
    CLI::Option* exportSave =
        app.add_option("--export-save", options.exportSave, "write the whole save to FILE and exit");
    // The returned option pointers are kept to state which of the three save actions exclude each
    // other. CLI11 applies an exclusion in both directions, so each pair is named once.
    CLI::Option* importSave = app.add_option("--import-save", options.importSave,
                                             "replace the save with FILE (checked first) and exit")
                                  ->check(CLI::ExistingFile)
                                  ->excludes(exportSave);
    app.add_option("--restore-backup", options.restoreBackup,
                   "bring back a backup (latest, or a FILE of backups/) and exit")
        ->excludes(exportSave)
        ->excludes(importSave);
    app.add_option("--bot", options.bot,
                   "let a fixed player play headless: greedy, active (collects every 10 s, buys the cheapest "
                   "thing), casual (5 minutes every 3 hours) or noads (watches no advertisement)")
        ->check(CLI::IsMember({"greedy", "active", "casual", "noads"}));
    app.add_option("--through", options.botThrough,
                   "how the bot acts: models (the model-level commands, default) or screen (taps and drags "
                   "on the screen, as a person plays)")
        ->check(CLI::IsMember({"models", "screen"}));
    // Zero hours are refused, whereas --frames above accepts zero.
    app.add_option("--hours", options.botHours, "hours of game time the bot plays")
        ->check(CLI::PositiveNumber);
    app.add_option("--report", options.botReport,
                   "folder for the bot's report.md, timeline.csv and income.svg");
    // Kept as text so that "not given" stays distinct from on and off. Without --views, a plain
    // run shows the hotels, --bot greedy --through models hides them, and --bot greedy --through
    // screen shows them; a given value overrides all of this.
    std::string views;
    app.add_option("--views", views,
                   "build and animate the hotels (default on; off for --bot through the models)")
        ->check(CLI::IsMember({"on", "off"}));
    // This macro returns from main on a parse error, and also after --help or --version, so the
    // code below sees only options that passed their checks.
    CLI11_PARSE(app, argc, argv);
    const std::optional<std::string> resources = ChooseResources(options.resources);
    if (!resources) {
        return 1;
    }
    options.resources = *resources;
    // The screen bot taps the hotels, so they are on show for it.
    options.views = views.empty() ? options.bot.empty() || options.botThrough == "screen" : views == "on";
    // The bot watches the advertisements it asks for to the end.
    if (!options.bot.empty() && app.count("--ads") == 0) {
        // count looks at what was typed, not at the field's value, so an explicit --ads simulated
        // is kept even when a bot plays.
        options.ads = "instant";
    }

    return pawtel::RunGame(options);
}
