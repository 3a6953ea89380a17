/*
 * Gives scripts the long-term growth actions: upgrades, CEOs and achievements, along with their
 * state fields. Commands look their target up by id in its manager, rule out the known obstacles
 * one by one, and then let the target's own method make the purchase or claim. Because the checks
 * run in order, the last message stands for the one obstacle left. A free upgrade differs in that
 * it completes only when an advertisement pays its reward.
 */
#include "automation/growth_commands.hpp"

#include <string>

#include "ads/ad_manager.hpp"
#include "automation/command_registry.hpp"
#include "automation/reward_ad_refusal.hpp"
#include "automation/script_number.hpp"
#include "automation/state_dump.hpp"
#include "core/send.hpp"
#include "progression/achievement_data.hpp"
#include "progression/achievement_mgr.hpp"
#include "progression/ceo_info.hpp"
#include "progression/ceo_mgr.hpp"
#include "progression/upgrade_info.hpp"
#include "progression/upgrade_mgr.hpp"
#include "refdata/ref_upgrade.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::ordered_json;

// The placement the upgrade window's free button asks the advertisement manager for.
constexpr std::string_view FREE_UPGRADE_PLACEMENT = "FreeUpgrade";

// An absent argument and one that is not a whole number both give an empty result, so callers need
// one test for the two. Extra arguments are for the caller to reject.
std::optional<int> ReadId(const CommandArgs& args, size_t position) {
    const auto id = position < args.size() ? ParseScriptInteger(args[position]) : std::nullopt;
    return id ? std::optional<int>(static_cast<int>(*id)) : std::nullopt;
}

// Locked comes before maximum, and price is blamed last. Epic upgrades cost diamonds and the
// others gold, which picks the final message.
std::string UpgradeRefusal(const UpgradeInfo& info) {
    if (!info.IsUnLock()) {
        return "upgrade is locked in this world";
    }
    if (info.IsMax()) {
        return "upgrade is at its maximum";
    }
    return info.refUpgrade().UpgradeType == UpgradeType::Epic ? "not enough diamonds" : "not enough gold";
}

// The free button: an advertisement first, the level when its reward arrives.
CommandResult FreeUpgrade(UpgradeInfo& info) {
    if (info.refUpgrade().UpgradeType != UpgradeType::Common) {
        return CommandResult::Refused("only common upgrades have a free level");
    }
    // With no free level on offer, an upgrade that is open and below its maximum must be
    // affordable, so the script is pointed to gold. Otherwise the common refusal names the
    // obstacle.
    if (info.CanFreeUpgradeCount() < 1) {
        return CommandResult::Refused(info.IsUnLock() && !info.IsMax() ? "affordable: buy it with gold"
                                                                       : UpgradeRefusal(info));
    }
    AdManager& ads = AdManager::Instance();
    if (const std::optional<CommandResult> refusal = RewardAdRefusal(FREE_UPGRADE_PLACEMENT)) {
        return *refusal;
    }
    // The offer is made only after the placement has passed its check, and before the
    // advertisement starts. Its ticket travels with the reward, so TakeFreeUpgrade can tell which
    // offer is being paid.
    const uint32_t ticket = info.OfferFreeUpgrade();
    // The callback outlives this call, so it holds the upgrade's address, and the upgrade must
    // still exist when the reward arrives.
    UpgradeInfo* target = &info;
    if (!ads.ShowRewardAD(FREE_UPGRADE_PLACEMENT, [target, ticket] { target->TakeFreeUpgrade(ticket); })) {
        return CommandResult::Refused("an advertisement is playing");
    }
    return CommandResult::Ok();
}

CommandResult BuyUpgrade(ScriptContext&, const CommandArgs& args) {
    const std::optional<int> id = ReadId(args, 0);
    const bool withAd = args.size() == 2 && args[1] == "ad";
    // The second word may only be "ad": `buy-upgrade 3 gold` gets the usage line and does not buy
    // with gold.
    if (!id || args.size() > 2 || (args.size() == 2 && !withAd)) {
        return CommandResult::Error("usage: buy-upgrade ID [ad]");
    }
    UpgradeInfo* info = UpgradeMgr::Instance().GetInfo(*id);
    if (info == nullptr) {
        return CommandResult::Refused("no upgrade " + std::to_string(*id));
    }
    if (withAd) {
        return FreeUpgrade(*info);
    }
    // Read before the attempt, so the message describes the upgrade as it stood when the command
    // came in.
    const std::string refusal = UpgradeRefusal(*info);
    return info->TryUpgrade() ? CommandResult::Ok() : CommandResult::Refused(refusal);
}

CommandResult Hire(ScriptContext&, const CommandArgs& args) {
    if (!args.empty()) {
        return CommandResult::Error("usage: hire");
    }
    CEOMgr& ceos = CEOMgr::Instance();
    // Asked before the price, so a script with everyone hired is not told to find more diamonds.
    if (!ceos.HasCEOLock()) {
        return CommandResult::Refused("every CEO is hired");
    }
    if (!ceos.CanHire(0)) {
        return CommandResult::Refused("Not much diamonds");
    }
    const CEOInfo* hired = ceos.RandomHire(false);
    // The draw itself can still come back empty after both checks, and that is reported as a
    // refusal and not as Ok.
    if (hired == nullptr) {
        return CommandResult::Refused("nobody was hired");
    }
    return CommandResult::Ok();
}

CommandResult CeoLevel(ScriptContext&, const CommandArgs& args) {
    const std::optional<int> id = ReadId(args, 0);
    if (!id || args.size() != 1) {
        return CommandResult::Error("usage: ceo-level ID");
    }
    CEOInfo* info = CEOMgr::Instance().GetInfo(*id);
    if (info == nullptr) {
        return CommandResult::Refused("no CEO " + std::to_string(*id));
    }
    // Level 0 means not hired yet. With this and the top level ruled out, a failed TryUpgrade
    // below is put down to diamonds.
    if (info->Lv() < 1) {
        return CommandResult::Refused("CEO is not hired");
    }
    if (info->IsMax()) {
        return CommandResult::Refused("CEO is at the top level");
    }
    return info->TryUpgrade() ? CommandResult::Ok() : CommandResult::Refused("Not much diamonds");
}

CommandResult ClaimAchievement(ScriptContext&, const CommandArgs& args) {
    const std::optional<int> id = ReadId(args, 0);
    if (!id || args.size() != 1) {
        return CommandResult::Error("usage: claim-achievement ID");
    }
    AchievementData* data = AchievementMgr::Instance().GetData(*id);
    if (data == nullptr) {
        return CommandResult::Refused("no achievement " + std::to_string(*id));
    }
    // Only an achievement in the Doing state can be claimed. Of the other two, Complete has been
    // claimed before and Skip was dropped with its world.
    if (data->State() != AchievementState::Doing) {
        return CommandResult::Refused(
            data->State() == AchievementState::Complete ? "already claimed" : "abandoned with its world");
    }
    // Complete tests the goal itself, so a false result here means the claim came too early.
    return data->Complete() ? CommandResult::Ok() : CommandResult::Refused("the goal is not reached yet");
}

// What the floor views report when a floor shows a new facility step, for scripts that run
// without them.
CommandResult CheatSteps(ScriptContext&, const CommandArgs& args) {
    const auto count = args.size() == 1 ? ParseScriptInteger(args[0]) : std::nullopt;
    if (!count || *count < 0) {
        return CommandResult::Error("usage: cheat-steps N");
    }
    // Posts one message of one step per round, as separate steps in play would, and not a single
    // message with the total. `cheat-steps 3` posts three, and 0 posts none and still answers Ok.
    for (long long step = 0; step < *count; ++step) {
        Send::Post<SendType::AddAchievement>(AchievementType::Product, int32_t{0}, int32_t{1});
    }
    return CommandResult::Ok();
}

Json UpgradesJson() {
    Json upgrades = Json::array();
    const UpgradeMgr& manager = UpgradeMgr::Instance();
    // The list is grouped by type, common upgrades first and epic ones after, and the entries do
    // not name their type.
    for (UpgradeType type : {UpgradeType::Common, UpgradeType::Epic}) {
        for (const UpgradeInfo* info : manager.GetTypeList(type)) {
            upgrades.push_back(
                Json{{"id", info->Index()}, {"level", info->Lv()}, {"price", info->GetCost()}});
        }
    }
    return upgrades;
}

Json CeosJson() {
    Json ceos = Json::array();
    for (const auto& info : CEOMgr::Instance().infoList()) {
        // `hired` is derived from the level, by the same rule that CeoLevel applies.
        ceos.push_back(Json{{"id", info->Index()}, {"hired", info->Lv() > 0}, {"level", info->Lv()}});
    }
    return ceos;
}

std::string_view StateName(AchievementState state) {
    switch (state) {
        case AchievementState::Doing:
            return "Doing";
        case AchievementState::Skip:
            return "Skip";
        case AchievementState::Complete:
            return "Complete";
    }
    // Reached only by a value outside the three enumerators. With no default in the switch, a
    // compiler can warn when a new state is added without a name.
    return "Doing";
}

// `progress` and `target` show how far the goal is, while `claimable` is the model's own verdict,
// so scripts need not compare the two numbers.
Json AchievementsJson() {
    Json achievements = Json::array();
    for (const AchievementData* data : AchievementMgr::Instance().GetDataList()) {
        achievements.push_back(Json{{"id", data->Index()},
                                    {"progress", data->CurValue()},
                                    {"target", data->GetCondition()},
                                    {"claimable", data->CanComplete()},
                                    {"state", std::string(StateName(data->State()))}});
    }
    return achievements;
}

}  // namespace

void RegisterGrowthCommands(CommandRegistry& commands) {
    commands.Add("buy-upgrade", "buy-upgrade ID [ad]", BuyUpgrade);
    commands.Add("hire", "hire", Hire);
    commands.Add("ceo-level", "ceo-level ID", CeoLevel);
    commands.Add("claim-achievement", "claim-achievement ID", ClaimAchievement);
    commands.Add("cheat-steps", "cheat-steps N", CheatSteps);
}

// The arrays are built anew on each call, so they show the managers as they are when the state is
// printed.
void RegisterGrowthStateFields(StateDump& state) {
    state.Add("upgrades", [](GameLoop&) { return UpgradesJson(); });
    state.Add("ceos", [](GameLoop&) { return CeosJson(); });
    state.Add("achievements", [](GameLoop&) { return AchievementsJson(); });
}

}  // namespace pawtel
