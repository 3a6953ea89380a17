/*
 * Runs one launch from its options to its exit status. It refuses option combinations that cannot
 * work, opens the save, then either does a save command and ends, or builds the services, backend,
 * audio, loop and game and hands control to a script, a bot, a screenshot run or plain play.
 * Several of these parts are locals of RunGame that register themselves in global slots and
 * withdraw in their destructors, so the order of construction keeps each pointer valid until it is
 * withdrawn. The last save comes after the loop, while the services are still installed.
 */
#include "app/game_session.hpp"

#include <fmt/format.h>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <span>

#include "app/final_save.hpp"
#include "app/game_assembly.hpp"
#include "app/game_wiring.hpp"
#include "automation/command_registry.hpp"
#include "automation/save_transfer.hpp"
#include "automation/script_runner.hpp"
#include "automation/state_dump.hpp"
#include "bot/bot_player.hpp"
#include "bot/model_bot_actions.hpp"
#include "bot/screen_bot_actions.hpp"
#include "core/game_loop.hpp"
#include "core/local_save.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"
#include "engine/services/missing_hook.hpp"
#include "engine/services/services.hpp"
#include "platform/analytics_jsonl.hpp"
#include "platform/desktop_ad_service.hpp"
#include "platform/desktop_haptics.hpp"
#include "platform/desktop_rating_prompt.hpp"
#include "platform/file_log_sink.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/sdl_audio.hpp"
#include "platform/sdl_gl/sdl_backend.hpp"
#include "platform/sqlite_store.hpp"
#include "platform/system_clock.hpp"
#include "progression/settings_mgr.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/ref_data_mgr.hpp"
#include "ui/hud/setting_window.hpp"
#include "ui/notices/msg_tip_window.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

// The services of one run; they outlive the loop and are uninstalled when the run ends.
struct SessionServices {
    SqliteStore store;
    SystemClock systemClock;
    // Null on a run with the system clock; RunGame hands the bare pointer to the loop either way.
    std::unique_ptr<ManualClock> manualClock;
    SeededRandom random;
    SeededRandom presentationRandom;

    // The body runs before the members are destroyed, so the global slots are emptied while the
    // store, clocks and generators still exist.
    ~SessionServices() {
        SaveTransfer::Clear();
        Services::SetStore(nullptr);
        Services::SetClock(nullptr);
        Services::SetRandom(nullptr);
        Services::SetPresentationRandom(nullptr);
    }
};

// Haptics ask the settings manager at every pulse, so a switch turned off in play counts at once.
bool VibrationSwitchOn() {
    return SettingsMgr::Instance().OpenVirate();
}

bool MotionReduced() {
    return SettingsMgr::Instance().ReducedMotion();
}

// Advertising, analytics, haptics and the rating prompt of the desktop. Installed once the store
// is open (the rating answer and the vibration switch live there); from then on the store's
// commits also flush the analytics file.
struct DesktopServices {
    // LocalSave must be loaded before this runs, since the stored rating answer is read here. An
    // ads name that does not parse gives the simulated mode, and a rating answer that does not
    // parse counts as None.
    DesktopServices(const LaunchOptions& options, const std::string& dataDir, Store& savedStore)
        : analytics(dataDir),
          committingStore(savedStore, analytics),
          adService(AdModeFromName(options.ads).value_or(AdMode::Simulated)),
          haptics(VibrationSwitchOn, MotionReduced, !options.headless),
          ratingPrompt(
              RateAnswerFromName(LocalSave::GetString(RATE_ANSWER_KEY, "None")).value_or(RateAnswer::None),
              [](RateAnswer answer) { LocalSave::SetString(RATE_ANSWER_KEY, RateAnswerName(answer)); }),
          store(savedStore) {
        Services::SetStore(&committingStore);
        Services::SetAnalytics(&analytics);
        Services::SetAdService(&adService);
        Services::SetHaptics(&haptics);
        Services::SetRatingPrompt(&ratingPrompt);
    }
    ~DesktopServices() {
        // Puts the plain store back instead of null: it belongs to SessionServices, which is
        // destroyed later and empties the slot itself.
        Services::SetStore(&store);
        Services::SetAnalytics(nullptr);
        Services::SetAdService(nullptr);
        Services::SetHaptics(nullptr);
        Services::SetRatingPrompt(nullptr);
    }
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Declared before committingStore, which is built from it: members are built in the order of
    // declaration, whatever the initializer list says, and destroyed in reverse.
    AnalyticsJsonl analytics;
    AnalyticsCommitStore committingStore;
    DesktopAdService adService;
    DesktopHaptics haptics;
    DesktopRatingPrompt ratingPrompt;
    Store& store;
};

std::optional<std::filesystem::path> FindSound(std::string_view name) {
    const std::shared_ptr<const AudioClip> clip = LocalAssetMgr::Instance().Load_Music(name);
    return clip != nullptr ? std::optional(clip->filePath) : std::nullopt;
}

// Sounds through the mixer in a window; a headless run plays nothing.
struct SessionAudio {
    explicit SessionAudio(bool headless) {
        if (headless) {
            Services::SetAudio(&silent);
        } else {
            mixer.emplace(FindSound);
            // The device opens while the tables load; the menu music starts once it is there.
            mixer->OpenInBackground();
            Services::SetAudio(&*mixer);
        }
    }
    ~SessionAudio() { Services::SetAudio(nullptr); }
    SessionAudio(const SessionAudio&) = delete;
    SessionAudio& operator=(const SessionAudio&) = delete;

    NullAudio silent;
    std::optional<SdlAudio> mixer;
};

// A script, a screenshot run and the headless mode all run on the manual clock, so that the same
// inputs give the same run.
bool UsesManualClock(const LaunchOptions& options) {
    return options.headless || !options.script.empty() || options.clock.has_value();
}

// Mixed into the game's seed for the stream of what is only shown.
constexpr uint64_t PRESENTATION_STREAM = 0x9E3779B97F4A7C15ULL;

// A seed given in the options wins. Otherwise a manual clock gives 1, so such runs repeat, and the
// system clock gives its time in milliseconds: 1000.5 s becomes 1000500.
uint64_t SeedFor(const LaunchOptions& options, const Clock& clock) {
    if (options.seed) {
        return *options.seed;
    }
    return UsesManualClock(options) ? 1 : static_cast<uint64_t>(clock.NowUtcSeconds() * 1000.0);
}

// False ends the run, with the store's message already printed. The order of the steps matters:
// the store is installed before SaveTransfer is set up, a restore comes after both, and LocalSave
// loads last so that it reads the restored values.
bool OpenStore(SessionServices& services, const std::string& dataDir, const std::string& gameVersion) {
    const StoreOpenResult opened = services.store.Open(dataDir);
    switch (opened.status) {
        case StoreOpenStatus::Ok:
        case StoreOpenStatus::MovedAsideAndFresh:
            break;
        case StoreOpenStatus::LockedByAnotherCopy:
        case StoreOpenStatus::TooNew:
        case StoreOpenStatus::Failed:
            std::cerr << "pawtel: " << opened.message << std::endl;
            return false;
    }
    Services::SetStore(&services.store);
    SaveTransfer::Configure(dataDir, gameVersion);
    if (opened.status == StoreOpenStatus::MovedAsideAndFresh) {
        // On the desktop nobody is asked: the newest good backup beats a fresh start.
        SaveTransfer::RestoreNewestGoodBackup(opened.movedAsideAs);
    }
    LocalSave::Load();
    return true;
}

bool HasSaveCommand(const LaunchOptions& options) {
    return !options.exportSave.empty() || !options.importSave.empty() || !options.restoreBackup.empty();
}

// A line for the player in the game's language (the one the save holds); the details filled in
// (paths, stored values, the system's own errors) stay as they are.
std::string PlayerLine(std::string_view key, std::string_view english, std::span<const std::string> details) {
    return MsgTipWindow::FormatTip(Localization::Instance().GetOr(key, english), details);
}

// The options are tested in the order RunSaveCommand uses, so the line fits the command that ran.
std::string RefusalLine(const LaunchOptions& options, const SaveTransfer::Result& result) {
    const std::string reason = result.reason.empty() ? result.message : result.reason;
    if (!options.exportSave.empty()) {
        return PlayerLine("save.export_refused", "the save was not exported: {0}", std::array{reason});
    }
    if (!options.importSave.empty()) {
        return PlayerLine("save.import_refused", "{0} was not imported, nothing changed: {1}",
                          std::array{options.importSave, reason});
    }
    return PlayerLine("save.restore_refused", "the backup was not restored, nothing changed: {0}",
                      std::array{reason});
}

// --export-save, --import-save and --restore-backup do their work and end the run. The tables
// come first: the values of the store and of the file are judged against them.
int RunSaveCommand(const LaunchOptions& options) {
    LocalAssetMgr::SetRoot(options.resources);
    RefDataMgr::Instance().LoadAllNow();
    SaveTransfer::CheckStoreAtStart();
    SaveTransfer::Result result;
    // One command per run: with several options given, export goes before import, and import
    // before restore.
    if (!options.exportSave.empty()) {
        result = SaveTransfer::ExportSave(options.exportSave);
    } else if (!options.importSave.empty()) {
        result = SaveTransfer::ImportSave(options.importSave);
    } else {
        result = SaveTransfer::RestoreBackup(options.restoreBackup);
    }
    if (!result.ok) {
        std::cerr << "pawtel: " << RefusalLine(options, result) << std::endl;
        return EXIT_START_FAILED;
    }
    std::cout << result.message << std::endl;
    return EXIT_OK;
}

void InstallClockAndRandom(SessionServices& services, const LaunchOptions& options) {
    if (UsesManualClock(options)) {
        // A manual clock starts at the time given in the options, else at the fixed default for a
        // headless run, else at the system's present time, so a script in a window starts at the
        // real time.
        services.manualClock = std::make_unique<ManualClock>(options.clock.value_or(
            options.headless ? DEFAULT_HEADLESS_CLOCK : services.systemClock.NowUtcSeconds()));
        Services::SetClock(services.manualClock.get());
    } else {
        Services::SetClock(&services.systemClock);
    }
    // Comes after the clock is installed, because SeedFor may take the seed from it.
    const uint64_t seed = SeedFor(options, Services::GetClock());
    services.random.Reseed(seed);
    Services::SetRandom(&services.random);
    // Both streams follow from the one seed, yet each has its own generator, so extra draws for
    // display leave the game's sequence as it was.
    services.presentationRandom.Reseed(seed ^ PRESENTATION_STREAM);
    Services::SetPresentationRandom(&services.presentationRandom);
}

std::unique_ptr<Backend> CreateBackend(const LaunchOptions& options) {
    if (options.headless) {
        return std::make_unique<HeadlessBackend>(options.windowSize);
    }
    std::string error;
    std::unique_ptr<Backend> window = SdlBackend::Create(error, options.resources, options.windowSize);
    if (!window) {
        std::cerr << "pawtel: "
                  << PlayerLine("start.no_window",
                                "cannot open a window: {0}\nRun with --headless for a game without a window.",
                                std::array{error})
                  << std::endl;
    }
    return window;
}

// The window's full screen follows the settings switch and F11, and starts as the player left it;
// a headless run keeps the assembly's switch, which has no window to switch.
struct SessionFullScreen {
    explicit SessionFullScreen(Backend& backend) {
        auto* window = dynamic_cast<SdlBackend*>(&backend);
        if (window == nullptr) {
            return;
        }
        // The lambda holds a bare pointer to the window, so the handler must be cleared before the
        // backend is destroyed. RunGame declares this object after the backend, which makes its
        // destructor run first.
        SettingWindow::SetFullScreenHandler([window](bool on) { return window->SetFullScreen(on); });
        if (SettingWindow::FullScreenOn()) {
            window->SetFullScreen(true);
        }
    }
    ~SessionFullScreen() { SettingWindow::SetFullScreenHandler(nullptr); }
    SessionFullScreen(const SessionFullScreen&) = delete;
    SessionFullScreen& operator=(const SessionFullScreen&) = delete;
};

// Gives the runner's own status, or EXIT_START_FAILED when the file cannot be opened, in which
// case the loop is told to quit without a command having run. A dash stands for standard input.
int RunScript(GameLoop& loop, const std::string& scriptPath) {
    CommandRegistry commands;
    StateDump state;
    RegisterAllCommands(commands, state);
    ScriptRunner runner(loop, commands, std::cout, std::cerr);
    if (scriptPath == "-") {
        return runner.Run(std::cin);
    }
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "pawtel: cannot read the script " << scriptPath << std::endl;
        loop.Quit();
        return EXIT_START_FAILED;
    }
    return runner.Run(script);
}

int RunBot(GameLoop& loop, const LaunchOptions& options) {
    CommandRegistry commands;
    StateDump state;
    RegisterAllCommands(commands, state);
    ModelBotActions onModels(loop, commands);
    ScreenBotActions onScreen(loop, commands);
    // Anything other than screen plays through the models. The cast gives both branches the common
    // type BotActions, which the conditional needs because the two classes differ.
    BotActions& actions = options.botThrough == "screen" ? static_cast<BotActions&>(onScreen) : onModels;
    const PlayStyle* style = PlayStyle::Named(options.bot);
    if (style == nullptr) {
        std::cerr << "pawtel: no play style " << options.bot << std::endl;
        return EXIT_START_FAILED;
    }
    BotPlayer bot(loop, actions, *style);
    bot.Play(options.botHours);
    loop.Quit();
    BalanceReport report = bot.Report();
    // RunGame lets a bot run only headless, which means the manual clock, so a missing seed is 1
    // here just as in SeedFor; change the two together.
    report.SetTitle(fmt::format("{}: {:g} hours of game time, seed {}, through the {}", style->title,
                                options.botHours, options.seed.value_or(1), options.botThrough));
    std::string error;
    if (!report.Write(options.botReport, error)) {
        std::cerr << "pawtel: " << error << std::endl;
        return EXIT_START_FAILED;
    }
    std::cout << "report written to " << options.botReport << std::endl;
    return EXIT_OK;
}

// Runs up to options.frames frames, fewer if RunFrame returns false, and writes the picture before
// asking the loop to quit.
int RunScreenshot(GameLoop& loop, const LaunchOptions& options) {
    for (int frame = 0; frame < options.frames && loop.RunFrame(); ++frame) {
    }
    const bool written = loop.GetBackend().WriteScreenshot(options.screenshot);
    loop.Quit();
    if (!written) {
        std::cerr << "pawtel: the screenshot " << options.screenshot << " could not be written" << std::endl;
        return EXIT_START_FAILED;
    }
    return EXIT_OK;
}

int RunUntilQuit(GameLoop& loop) {
    while (loop.RunFrame()) {
    }
    return EXIT_OK;
}

// The first option set decides: with a script and a screenshot both given, the script runs and
// RunScreenshot is not reached.
int RunLoop(GameLoop& loop, const LaunchOptions& options) {
    if (!options.script.empty()) {
        return RunScript(loop, options.script);
    }
    if (!options.bot.empty()) {
        return RunBot(loop, options);
    }
    if (!options.screenshot.empty()) {
        return RunScreenshot(loop, options);
    }
    return RunUntilQuit(loop);
}

}  // namespace

// The requested directory comes first, then XDG_DATA_HOME, then HOME; an empty XDG_DATA_HOME
// counts as unset. With HOME=/home/cat the result is /home/cat/.local/share/pawtel, and without
// HOME it is ./.local/share/pawtel, relative to the working directory.
std::string ResolveDataDir(const std::string& requested) {
    if (!requested.empty()) {
        return requested;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/pawtel";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/pawtel";
}

// The locals are destroyed in reverse order on each return, so a later one may point at an earlier
// one but not the other way round. The option checks come first and return before the data
// directory is created.
int RunGame(const LaunchOptions& options) {
    if (options.headless && options.script.empty() && options.bot.empty() && !HasSaveCommand(options)) {
        std::cerr << "pawtel: --headless needs --script FILE (or - for standard input)" << std::endl;
        return EXIT_BAD_SCRIPT;
    }
    if (!options.bot.empty() && (!options.headless || options.botReport.empty())) {
        std::cerr << "pawtel: --bot needs --headless and --report DIR" << std::endl;
        return EXIT_BAD_SCRIPT;
    }
    if (options.botThrough == "screen" && !options.views) {
        std::cerr << "pawtel: --through screen taps the hotels on show: it needs --views on" << std::endl;
        return EXIT_BAD_SCRIPT;
    }
    const std::string dataDir = ResolveDataDir(options.dataDir);
    std::error_code ignored;
    std::filesystem::create_directories(dataDir, ignored);
    FileLogSink logSink(dataDir, options.verbose);
    // Installed before the services, so it is still in place while they are being destroyed.
    ScopedLogSink installedSink(&logSink);

    SessionServices services;
    // The clock comes first: a damaged save is renamed after the moment it was found.
    InstallClockAndRandom(services, options);
    if (!OpenStore(services, dataDir, options.gameVersion)) {
        return EXIT_START_FAILED;
    }
    // Ends the run without a window, a loop or the desktop services, and without going through
    // FinalSave.
    if (HasSaveCommand(options)) {
        return RunSaveCommand(options);
    }
    // Reached only with the store open, so a copy turned away by the lock does not touch the
    // reserve.
    FinalSave::KeepRoom(dataDir);
    DesktopServices desktopServices(options, dataDir, services.store);
    LocalAssetMgr::SetRoot(options.resources);
    Log::Info("resources: " + options.resources);

    std::unique_ptr<Backend> backend = CreateBackend(options);
    if (!backend) {
        return EXIT_START_FAILED;
    }
    // After the window, so that the device closes before the window shuts SDL down.
    SessionAudio audio(options.headless);
    // Asked once the services above are in place, so a slot reported here is one that none of them
    // filled.
    for (const std::string_view missing : Services::Missing()) {
        ReportMissingHook(fmt::format("Services: the {}", missing));
    }
    // Not the same test as UsesManualClock: a clock given on its own in a window brings the manual
    // clock without the fixed step.
    const bool fixedStep = options.headless || !options.script.empty() || !options.screenshot.empty();
    GameLoop loop(*backend, services.manualClock.get(), fixedStep);
    GameAssembly game(loop, {.views = options.views, .shakeOffset = [&desktopServices] {
                                 const DesktopHaptics::Offset offset = desktopServices.haptics.ShakeOffset();
                                 return glm::vec2(offset.x, offset.y);
                             }});
    // After the assembly, whose switch it replaces with the window's.
    SessionFullScreen fullScreen(*backend);
    game.Boot();
    const int status = RunLoop(loop, options);
    // Runs whatever status the loop gave, and before DestroyAll, so the scene's objects still
    // exist while the save is written. A failed save replaces the status: a script that ended well
    // still exits with EXIT_SAVE_FAILED.
    const bool saved = FinalSave::Finish(dataDir, options.gameVersion, std::cerr);
    Scene::Current().DestroyAll();
    return saved ? status : EXIT_SAVE_FAILED;
}

}  // namespace pawtel
