#include "automation/saves_commands.hpp"

#include <string>

#include "ads/ad_manager.hpp"
#include "automation/command_registry.hpp"
#include "automation/save_transfer.hpp"
#include "automation/state_dump.hpp"
#include "model/number_notation.hpp"
#include "progression/play_stats.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::ordered_json;

// The statistics read the advertisement manager's counters from the store.
static_assert(PlayStats::REWARD_AD_COUNT_KEY == AdManager::REWARD_AD_COUNT_KEY);
static_assert(PlayStats::INTERSTITIAL_AD_COUNT_KEY == AdManager::INTERSTITIAL_AD_COUNT_KEY);

constexpr const char* NOTATION_FORM = "notation abbreviated|scientific|engineering|long";

// What the settings window's notation choice does.
CommandResult SetNotation(ScriptContext&, const CommandArgs& args) {
    const auto notation = args.size() == 1 ? NumberNotation::FromName(args[0]) : std::nullopt;
    if (!notation) {
        return CommandResult::Error(std::string("usage: ") + NOTATION_FORM);
    }
    NumberNotation::Instance().Set(*notation);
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
        return CommandResult::Refused(result.message);
    }
    context.out << "exported: " << result.message << "\n";
    return CommandResult::Ok();
}

Json StatsState(GameLoop&) {
    const PlayStats& stats = PlayStats::Instance();
    Json samples = Json::array();
    for (double sample : stats.IncomeSamples()) {
        samples.push_back(sample);
    }
    return Json{{"cashEarned", stats.CashEarned()},   {"cashSpent", stats.CashSpent()},
                {"playSeconds", stats.PlaySeconds()}, {"floorsOpened", stats.FloorsOpened()},
                {"prestiges", stats.Prestiges()},     {"adsWatched", stats.AdsWatched()},
                {"incomeSamples", std::move(samples)}};
}

}  // namespace

void RegisterSavesCommands(CommandRegistry& commands, StateDump& state) {
    commands.Add("notation", NOTATION_FORM, SetNotation);
    commands.Add("export-save", "export-save [FILE]", ExportSave);
    state.Add("notation", [](GameLoop&) {
        return Json(std::string(NumberNotation::Name(NumberNotation::Instance().Current())));
    });
    state.Add("stats", StatsState);
}

}  // namespace pawtel
