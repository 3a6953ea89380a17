/*
 * Lets a script play the economy and read it back. A command parses its arguments, finds its
 * target through the manager singletons, checks the conditions that deserve their own message, and
 * then calls the same model object that holds the state. Bad syntax becomes an Error, while a rule
 * of the game that forbids the action becomes a Refused with a reason. Rewarded advertisements are
 * only started here, and their effect comes later through a callback. The second half turns the
 * same managers into JSON for the state line.
 */
#include "automation/economy_commands.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "ads/ad_manager.hpp"
#include "automation/command_registry.hpp"
#include "automation/reward_ad_refusal.hpp"
#include "automation/script_number.hpp"
#include "automation/state_dump.hpp"
#include "core/stamp_math.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "model/time_mgr.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/boost_timer.hpp"
#include "refdata/ref_boost.hpp"
#include "ui/rooms/reset_floor_window.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::ordered_json;

// The current factory without the error line of the model's lookup: the state is also printed
// before the tables have loaded.
const FactoryInfo* CurrentFactoryQuietly() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    const auto found = factories.FactoryDic().find(factories.CurFactoryID());
    return found == factories.FactoryDic().end() ? nullptr : found->second.get();
}

// Searches the floors of each factory, not just the current one, so a script can act on a floor
// without switching to its factory first. Null means that no factory has the id.
FloorInfo* FindFloor(long long floorId) {
    for (const auto& [id, factory] : FactoryMgr::Instance().FactoryDic()) {
        if (FloorInfo* floor = factory->GetFloorInfoFromID(static_cast<int>(floorId))) {
            return floor;
        }
    }
    return nullptr;
}

// The floor named by the only (or first) argument, or the error to print.
struct FloorArgument {
    // Exactly one of the two is set. Callers must return the failure first, because they
    // dereference the floor right after.
    FloorInfo* floor = nullptr;
    std::optional<CommandResult> failure;
};

// Accepts from one to `most` arguments and reads only the first. A command that allows a second
// argument must check that one itself. Text that is not a whole number is an Error with the usage
// line, while a number that names no floor is Refused, as in "no floor 7".
FloorArgument ReadFloor(const CommandArgs& args, size_t most, const char* usage) {
    const auto id = !args.empty() && args.size() <= most ? ParseScriptInteger(args[0]) : std::nullopt;
    if (!id) {
        return {nullptr, CommandResult::Error(usage)};
    }
    FloorInfo* floor = FindFloor(*id);
    if (floor == nullptr) {
        return {nullptr, CommandResult::Refused("no floor " + std::string(args[0]))};
    }
    return {floor, std::nullopt};
}

CommandResult Collect(ScriptContext&, const CommandArgs& args) {
    if (!args.empty()) {
        return CommandResult::Error("usage: collect");
    }
    const FactoryInfo* current = CurrentFactoryQuietly();
    // A missing factory, as before the tables load, is answered like an empty one.
    if (current == nullptr || current->Coin() <= 0.0) {
        return CommandResult::Refused("no coin to collect");
    }
    FactoryMgr::Instance().CollectCurrentFactory();
    return CommandResult::Ok();
}

// Words the reason from the floor's state. The default branch takes the states not named above,
// where the question left is whether the gold suffices.
std::string UnlockRefusal(const FloorInfo& floor) {
    switch (floor.State) {
        case FloorState::Unlock:
            return "floor is already open";
        case FloorState::Lock:
            return "a lower floor must open first";
        case FloorState::WaitCutDown:
            return "construction is still running";
        default:
            return floor.CanUnlock() ? "cannot open now" : "not enough gold";
    }
}

CommandResult Unlock(ScriptContext&, const CommandArgs& args) {
    FloorArgument target = ReadFloor(args, 1, "usage: unlock FLOOR_ID");
    if (target.failure) {
        return *target.failure;
    }
    FloorInfo& floor = *target.floor;
    const FloorState before = floor.State;
    // The reason is taken before the attempt, so that it describes the floor as the script found
    // it.
    const std::string refusal = UnlockRefusal(floor);
    // False also when the floor's construction has just started, which is a success here.
    floor.TryUnlock(false, false);
    // Success is judged by a change of state and not by TryUnlock's return value, so both an
    // opened floor and a started construction answer Ok.
    return floor.State != before ? CommandResult::Ok() : CommandResult::Refused(refusal);
}

// As the floor-unlock panel does: the countdown ends when the advertisement's reward arrives, a
// few frames later; a failed advertisement grants nothing.
// Plays the rewarded advertisement of PLACEMENT as the window's button does; REWARD runs when it pays.
CommandResult WithAdvertisement(std::string_view placement, std::function<void()> reward) {
    // The refusal check comes first, so the reward is handed over only when the placement can be
    // asked for.
    if (const std::optional<CommandResult> refusal = RewardAdRefusal(placement)) {
        return *refusal;
    }
    if (!AdManager::Instance().ShowRewardAD(placement, std::move(reward))) {
        return CommandResult::Refused("an advertisement is already playing");
    }
    // Ok means that the advertisement has started. The reward is still to come, so a script has to
    // let frames run before it looks for the effect.
    return CommandResult::Ok();
}

CommandResult Finish(ScriptContext&, const CommandArgs& args) {
    FloorArgument target = ReadFloor(args, 2, "usage: finish FLOOR_ID diamond|ad");
    if (target.failure) {
        return *target.failure;
    }
    // The floor has already been looked up here, so an unknown floor is reported ahead of a
    // missing or wrong payment word.
    if (args.size() != 2 || (args[1] != "diamond" && args[1] != "ad")) {
        return CommandResult::Error("usage: finish FLOOR_ID diamond|ad");
    }
    FloorInfo& floor = *target.floor;
    if (floor.State != FloorState::WaitCutDown) {
        return CommandResult::Refused("no construction is running");
    }
    if (args[1] == "ad") {
        // The reward runs after this command has returned, so the lambda holds a copy of the
        // floor's address. The floor object must still exist at that point.
        FloorInfo* rewarded = &floor;
        return WithAdvertisement("skip_unlock_time",
                                 [rewarded] { rewarded->TrySkipUnlockTime(UnLockType::AD); });
    }
    // Tested apart from the attempt so that a lack of diamonds gets its own message; another
    // failure falls to the general one below.
    if (!floor.CanSkipUnlockTime()) {
        return CommandResult::Refused("not enough diamonds");
    }
    return floor.TrySkipUnlockTime(UnLockType::Diamond) ? CommandResult::Ok()
                                                        : CommandResult::Refused("cannot finish now");
}

// The order matters: a closed floor is reported as closed even if gold is short too, and gold is
// blamed only when the floor is open and below its top level.
std::string UpgradeRefusal(const FloorInfo& floor) {
    if (floor.State != FloorState::Unlock) {
        return "floor is not open";
    }
    return floor.IsMax() ? "floor is at the top level" : "not enough gold";
}

CommandResult Upgrade(ScriptContext&, const CommandArgs& args) {
    FloorArgument target = ReadFloor(args, 2, "usage: upgrade FLOOR_ID [LEVELS]");
    if (target.failure) {
        return *target.failure;
    }
    // Without a second argument one level is bought. Zero and negative counts are errors, so the
    // loop below runs at least once.
    const auto levels = args.size() == 2 ? ParseScriptInteger(args[1]) : std::optional<long long>(1);
    if (!levels || *levels < 1) {
        return CommandResult::Error("usage: upgrade FLOOR_ID [LEVELS] (LEVELS a whole number, 1 or more)");
    }
    FloorInfo& floor = *target.floor;
    // Levels are bought one at a time, and the reason is read afresh before each try because the
    // last purchase changed the level and the gold. The first failure stops the loop and the
    // levels already bought stay. `upgrade 3 5` with gold for two levels answers "2 of 5 levels
    // bought, then not enough gold".
    for (long long done = 0; done < *levels; ++done) {
        const std::string refusal = UpgradeRefusal(floor);
        if (!floor.TryUpgrade()) {
            return CommandResult::Refused(done == 0
                                              ? refusal
                                              : std::to_string(done) + " of " + std::to_string(*levels) +
                                                    " levels bought, then " + refusal);
        }
    }
    return CommandResult::Ok();
}

// `prestige FLOOR_ID` restarts the floor at once, for setting a game up; `prestige FLOOR_ID ad`
// pays for it with the advertisement the prestige window plays, as a player does.
CommandResult Prestige(ScriptContext&, const CommandArgs& args) {
    constexpr const char* USAGE = "usage: prestige FLOOR_ID [ad]";
    // A wrong second word is caught before the floor is looked up. More than two arguments pass
    // this test and are turned away by ReadFloor's limit.
    if (args.size() == 2 && args[1] != "ad") {
        return CommandResult::Error(USAGE);
    }
    FloorArgument target = ReadFloor(args, 2, USAGE);
    if (target.failure) {
        return *target.failure;
    }
    FloorInfo& floor = *target.floor;
    // Tested ahead of the level, so a floor that can never restart again is not told to reach a
    // level first.
    if (floor.IsPrestigeMax()) {
        return CommandResult::Refused("floor is at its prestige maximum");
    }
    if (floor.State != FloorState::Unlock || !floor.IsMax()) {
        return CommandResult::Refused("floor must be open at level 25");
    }
    // Two arguments can only mean "ad" here, since other words were rejected at the top. As in
    // Finish, the restart waits for the reward and the floor's address is copied for it.
    if (args.size() == 2) {
        FloorInfo* rewarded = &floor;
        return WithAdvertisement(ResetFloorWindow::AD_PLACEMENT, [rewarded] { rewarded->PrestigeUpgrade(); });
    }
    return floor.PrestigeUpgrade() ? CommandResult::Ok() : CommandResult::Refused("floor cannot restart now");
}

CommandResult SwitchFactory(ScriptContext&, const CommandArgs& args) {
    if (args.size() != 1 || (args[0] != "next" && args[0] != "prev")) {
        return CommandResult::Error("usage: factory next|prev");
    }
    const bool isNext = args[0] == "next";
    if (FactoryMgr::Instance().SwitchFactory(isNext)) {
        return CommandResult::Ok();
    }
    return CommandResult::Refused(isNext ? "no open way to a next factory in this world"
                                         : "this is the first factory of the world");
}

CommandResult World(ScriptContext&, const CommandArgs& args) {
    if (args.size() != 1 || args[0] != "next") {
        return CommandResult::Error("usage: world next");
    }
    FactoryMgr& factories = FactoryMgr::Instance();
    // The two refusals are kept apart: this one is about what the player still has to do, while
    // the one below says that the worlds have run out.
    if (!factories.CanEnterNextWorld()) {
        return CommandResult::Refused("the next world needs the last factory of this one, open");
    }
    return factories.EnterNextWorld() ? CommandResult::Ok()
                                      : CommandResult::Refused("there is no next world");
}

CommandResult UseBoost(ScriptContext&, const CommandArgs& args) {
    const auto index = args.size() == 1 ? ParseScriptInteger(args[0]) : std::nullopt;
    if (!index) {
        return CommandResult::Error("usage: boost BOOST_INDEX");
    }
    BoostInfo* info = BoostMgr::Instance().GetInfo(static_cast<int>(*index));
    if (info == nullptr) {
        return CommandResult::Refused("no boost " + std::string(args[0]));
    }
    // An unknown index was refused above, so this concerns a known boost with none in stock. The
    // command spends one per call.
    if (info->BoostBackpack() < 1) {
        return CommandResult::Refused("no such boost in the backpack");
    }
    info->Use(1);
    return CommandResult::Ok();
}

CommandResult Cheat(ScriptContext&, const CommandArgs& args) {
    constexpr const char* USAGE = "usage: cheat gold N | cheat diamond N | cheat boost INDEX COUNT";
    if (args.size() == 2 && (args[0] == "gold" || args[0] == "diamond")) {
        const auto amount = ParseScriptNumber(args[1]);
        if (!amount) {
            return CommandResult::Error(USAGE);
        }
        CurrencyMgr& wallet = CurrencyMgr::Instance();
        // The amount goes to the setter as the new balance and is not added to the old one: `cheat
        // gold 500` asks for a balance of 500.
        args[0] == "gold" ? wallet.SetGold(*amount) : wallet.SetDiamond(*amount);
        return CommandResult::Ok();
    }
    if (args.size() == 3 && args[0] == "boost") {
        const auto index = ParseScriptInteger(args[1]);
        const auto count = ParseScriptInteger(args[2]);
        // An unreadable index becomes a null info, so the null test below covers both bad text and
        // an unknown boost. A count of 0 is allowed and sets the backpack to empty.
        BoostInfo* info = index ? BoostMgr::Instance().GetInfo(static_cast<int>(*index)) : nullptr;
        if (!count || *count < 0 || info == nullptr) {
            return CommandResult::Error(USAGE);
        }
        info->SetBoostBackpack(static_cast<int>(*count));
        return CommandResult::Ok();
    }
    return CommandResult::Error(USAGE);
}

// One floor as the state line shows it. A floor at level 0 reports an income of 0.0 without asking
// the model for a rate.
Json FloorJson(const FloorInfo& floor) {
    return Json{{"id", floor.FloorID()},
                {"level", floor.Level()},
                {"prestige", floor.PrestigeLv()},
                {"state", std::string(EnumName(floor.State))},
                {"gain", floor.Gain()},
                {"productTime", floor.ProductTime()},
                {"upgradeCost", floor.GetUpgradeCost()},
                {"unlockCost", floor.GetUnlockCost()},
                {"income", floor.Level() > 0 ? floor.GetPerSecondIncome() : 0.0},
                {"dogs", floor.DogCount()},
                {"countdown", floor.GetUnlockSecondsLeft()}};
}

// Lists the current factory's floors only. Before the tables load there is no current factory, and
// the result is an empty array and not null.
Json FloorsJson() {
    Json floors = Json::array();
    if (const FactoryInfo* current = CurrentFactoryQuietly()) {
        for (const auto& floor : current->Floors()) {
            floors.push_back(FloorJson(*floor));
        }
    }
    return floors;
}

// Unlike the floors, this covers every factory in the dictionary, each with its uncollected coin
// and its income.
Json FactoriesJson() {
    Json factories = Json::array();
    for (const auto& [id, factory] : FactoryMgr::Instance().FactoryDic()) {
        factories.push_back(
            Json{{"id", id}, {"coin", factory->Coin()}, {"income", factory->FloorsPerSecondIncome()}});
    }
    return factories;
}

// Several boosts can share a type, so their stocks are added up: two of one and three of another
// of the same type give 5.
int BackpackOf(BoostType type) {
    int count = 0;
    for (const auto& info : BoostMgr::Instance().InfoList()) {
        count += info->Record().BoostType == type ? info->BoostBackpack() : 0;
    }
    return count;
}

Json BoostsJson() {
    Json boosts = Json::array();
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    for (const auto& timer : BoostMgr::Instance().TimerList()) {
        // An end of 0 is no boost, even under a clock before 1970.
        const bool ahead = timer->TotalTime() != 0 && timer->TotalTime() > now;
        // Time left never goes below zero. An end of 1000 at a present time of 940 leaves 60,
        // while an end of 900 gives 0.
        const int64_t left = ahead ? StampMath::Sub(timer->TotalTime(), now) : 0;
        boosts.push_back(Json{{"type", std::string(EnumName(timer->Type()))},
                              {"left", left},
                              {"backpack", BackpackOf(timer->Type())}});
    }
    return boosts;
}

}  // namespace

// The usage texts repeat those in the handlers' error messages, so a change to a command's
// arguments has to be made in both places.
void RegisterEconomyCommands(CommandRegistry& commands) {
    commands.Add("collect", "collect", Collect);
    commands.Add("unlock", "unlock FLOOR_ID", Unlock);
    commands.Add("finish", "finish FLOOR_ID diamond|ad", Finish);
    commands.Add("upgrade", "upgrade FLOOR_ID [LEVELS]", Upgrade);
    commands.Add("prestige", "prestige FLOOR_ID [ad]", Prestige);
    commands.Add("factory", "factory next|prev", SwitchFactory);
    commands.Add("world", "world next", World);
    commands.Add("boost", "boost BOOST_INDEX", UseBoost);
    commands.Add("cheat", "cheat gold N | cheat diamond N | cheat boost INDEX COUNT", Cheat);
}

// Each field is a function that asks the managers when it is called, so nothing is cached here and
// fields can be registered before the tables have loaded.
void RegisterEconomyStateFields(StateDump& state) {
    state.Add("world", [](GameLoop&) { return Json(FactoryMgr::Instance().CurWorldID()); });
    state.Add("factory", [](GameLoop&) { return Json(FactoryMgr::Instance().CurFactoryID()); });
    state.Add("gold", [](GameLoop&) { return Json(CurrencyMgr::Instance().Gold()); });
    state.Add("diamond", [](GameLoop&) { return Json(CurrencyMgr::Instance().Diamond()); });
    state.Add("income", [](GameLoop&) {
        const FactoryInfo* current = CurrentFactoryQuietly();
        return Json(current == nullptr ? 0.0 : current->FloorsPerSecondIncome());
    });
    state.Add("boost", [](GameLoop&) { return Json(BoostMgr::Instance().GetTotalMul()); });
    state.Add("factories", [](GameLoop&) { return FactoriesJson(); });
    state.Add("floors", [](GameLoop&) { return FloorsJson(); });
    state.Add("boosts", [](GameLoop&) { return BoostsJson(); });
}

}  // namespace pawtel
