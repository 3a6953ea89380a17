/*
 * Ties number notation, save export and play statistics to the script commands, the state dump and
 * the settings window. A command gets its line as split words, checks their number, calls into the
 * notation, window or save code and answers with a CommandResult. The state fields change nothing:
 * they read the shared instances at the moment of the dump and build JSON from them. Both ways to
 * export end in SaveTransfer::ExportSave and differ in how they report the outcome. The window's
 * handler is installed by a call of its own, so it does not depend on the commands being
 * registered.
 */
#include "automation/saves_commands.hpp"

#include <filesystem>
#include <string>

#include "automation/command_registry.hpp"
#include "automation/save_transfer.hpp"
#include "automation/state_dump.hpp"
#include "model/number_notation.hpp"
#include "progression/play_stats.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/setting_window.hpp"
#include "ui/hud/stats_window.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* NOTATION_FORM = "notation abbreviated|scientific|engineering|long";

// What the settings window's notation choice does.
CommandResult SetNotation(ScriptContext&, const CommandArgs& args) {
    // A wrong number of words gives the same empty value as an unknown name, so one test covers
    // both.
    const auto notation = args.size() == 1 ? NumberNotation::FromName(args[0]) : std::nullopt;
    if (!notation) {
        return CommandResult::Error(std::string("usage: ") + NOTATION_FORM);
    }
    SettingWindow::ApplyNotation(*notation);
    return CommandResult::Ok();
}

// What the settings window's "Export save" does; prints where the file went.
CommandResult ExportSave(ScriptContext& context, const CommandArgs& args) {
    if (args.size() > 1) {
        return CommandResult::Error("usage: export-save [FILE]");
    }
    const SaveTransfer::Result result =
        SaveTransfer::ExportSave(args.empty() ? std::string() : std::string(args[0]));
    if (!result.ok) {
        // The line itself was well formed, so a failed export is Refused; Error is kept for wrong
        // usage.
        return CommandResult::Refused(result.message);
    }
    context.out << "exported: " << result.message << "\n";
    return CommandResult::Ok();
}

Json StatsState(GameLoop&) {
    const PlayStats& stats = PlayStats::Instance();
    // Samples and times go out as two flat arrays, each in the order PlayStats gives it.
    Json samples = Json::array();
    for (double sample : stats.IncomeSamples()) {
        samples.push_back(sample);
    }
    Json times = Json::array();
    for (int64_t time : stats.SampleTimes()) {
        times.push_back(time);
    }
    return Json{{"cashEarned", stats.CashEarned()},    {"cashSpent", stats.CashSpent()},
                {"playSeconds", stats.PlaySeconds()},  {"floorsOpened", stats.FloorsOpened()},
                {"prestiges", stats.Prestiges()},      {"adsWatched", stats.AdsWatched()},
                {"incomeSamples", std::move(samples)}, {"incomeSampleTimes", std::move(times)}};
}

// A label that does not exist reads as empty text, so the field stays a string in the JSON.
std::string TextOf(const Text* text) {
    return text != nullptr ? text->text : std::string();
}

// What the open statistics window shows: its figures by row, the chart's points, grid labels
// (bottom first) and time labels; null while it is closed.
Json StatsWindowState(GameLoop&) {
    // The manager is asked first: an instance that still exists while the window is closed must
    // read as closed.
    const StatsWindow* window =
        WindowMgr::Instance().IsOpen(StatsWindow::TYPE_NAME) ? StatsWindow::Instance() : nullptr;
    if (window == nullptr) {
        return nullptr;
    }
    Json rows = Json::object();
    // The index doubles as the Row value, so ROW_NAMES has to keep the order of the Row
    // enumeration; a row added to one needs its place in the other.
    for (size_t i = 0; i < StatsWindow::ROW_NAMES.size(); ++i) {
        rows[std::string(StatsWindow::ROW_NAMES[i])] =
            TextOf(window->Value(static_cast<StatsWindow::Row>(i)));
    }
    const IncomeChart& chart = window->chart;
    Json ticks = Json::array();
    for (int i = 0; i < chart.TickCount(); ++i) {
        ticks.push_back(TextOf(chart.TickLabel(i)));
    }
    return Json{{"rows", std::move(rows)},
                {"chart",
                 {{"points", chart.PointCount()},
                  {"ticks", std::move(ticks)},
                  {"from", TextOf(chart.from)},
                  {"to", TextOf(chart.to)},
                  {"empty", IsShown(chart.empty)}}}};
}

// The player is shown the whole path: a data directory given relative to where the game started
// means nothing in a file manager.
SettingWindow::ExportOutcome ExportFromSettings() {
    const SaveTransfer::Result result = SaveTransfer::ExportSave({});
    if (!result.ok) {
        // The window gets the bare reason, where the command prints the result's message.
        return {false, result.reason};
    }
    std::error_code error;
    // With an error code given, a path that cannot be resolved does not throw, and the path is
    // then shown as the export returned it. Started in /games, "data/a.txt" becomes
    // "/games/data/a.txt".
    const std::filesystem::path whole = std::filesystem::absolute(result.message, error);
    return {true, error ? result.message : whole.string()};
}

}  // namespace

void RegisterSavesCommands(CommandRegistry& commands, StateDump& state) {
    commands.Add("notation", NOTATION_FORM, SetNotation);
    commands.Add("export-save", "export-save [FILE]", ExportSave);
    state.Add("notation", [](GameLoop&) {
        return Json(std::string(NumberNotation::Name(NumberNotation::Instance().Current())));
    });
    state.Add("stats", StatsState);
    state.Add("statsWindow", StatsWindowState);
}

void InstallSettingsExport() {
    SettingWindow::SetExportHandler(ExportFromSettings);
}

}  // namespace pawtel
