/*
 * Compares the live models, the open windows and the store with the rules a running game must
 * keep, and turns each broken rule into one line of text. Invariants::Check hands a single list
 * through the checks one after another; they append to it and do not stop at a failure, so one run
 * reports everything that is wrong. Totals are worked out again from their parts and compared with
 * what the model shows. The models are only read here. The script command joins the list into one
 * refusal, or answers ok when it is empty.
 */
#include "automation/invariants.hpp"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

#include "automation/command_registry.hpp"
#include "automation/save_validator.hpp"
#include "core/save_keys.hpp"
#include "core/window_requests.hpp"
#include "engine/services/services.hpp"
#include "engine/services/store.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "model/time_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/boost_timer.hpp"
#include "refdata/enum_traits.hpp"
#include "refdata/local_asset_mgr.hpp"

namespace pawtel {
namespace {

// Incomes are sums of doubles in a different order than the models add them.
constexpr double INCOME_TOLERANCE = 1e-9;

using Failures = std::vector<std::string>;

// The finite test is needed because infinity equals its own floor and would pass as whole; NaN is
// refused as well. 12.5 fails because its floor is 12.
bool IsWholeAmount(double amount) {
    return std::isfinite(amount) && amount >= 0.0 && amount == std::floor(amount);
}

void CheckAmount(Failures& failures, const std::string& what, double amount) {
    if (!IsWholeAmount(amount)) {
        failures.push_back(fmt::format("money: {} is {}", what, amount));
    }
}

// The tolerance grows with the larger income but does not shrink below that of 1.0: two incomes
// near 2e12 may differ by about 2000, two below 1 by 1e-9. A NaN on either side makes the
// comparison false, so it is reported as a mismatch.
bool SameIncome(double a, double b) {
    return std::fabs(a - b) <= INCOME_TOLERANCE * std::max({1.0, std::fabs(a), std::fabs(b)});
}

void CheckMoney(Failures& failures) {
    CheckAmount(failures, "gold", CurrencyMgr::Instance().Gold());
    CheckAmount(failures, "diamond", CurrencyMgr::Instance().Diamond());
    for (const auto& [id, factory] : FactoryMgr::Instance().FactoryDic()) {
        CheckAmount(failures, fmt::format("coin of factory {}", id), factory->Coin());
    }
}

// The state a closed floor must be in, from its countdown and whether it is the next to open.
FloorState ExpectedClosedState(const FloorInfo& floor, bool nextToOpen) {
    // A started countdown decides before the floor's position does. Both countdown states are
    // accepted, without checking here whether the time has run out; a floor in some other state is
    // reported as due to be WaitCutDown.
    if (floor.UnlockTime() != FloorInfo::NO_COUNTDOWN) {
        return floor.State == FloorState::CompleteCutDown ? FloorState::CompleteCutDown
                                                          : FloorState::WaitCutDown;
    }
    return nextToOpen ? FloorState::CanUnlock : FloorState::Lock;
}

// Relies on Floors() running from the bottom floor up, since one pass carries what is known of the
// floors below.
void CheckFloors(Failures& failures, const FactoryInfo& factory) {
    // Turns true after the first floor below level 1 and stays true for the rest of the factory.
    bool closedBelow = false;
    for (const std::unique_ptr<FloorInfo>& floor : factory.Floors()) {
        const int level = floor->Level();
        const std::string where =
            fmt::format("floor {} of factory {}", floor->FloorID(), factory.FactoryID());
        if (level < 0 || level > FloorInfo::MAX_LEVEL) {
            failures.push_back(fmt::format("floors: {} has level {}", where, level));
        }
        if (floor->PrestigeLv() < 0 || floor->PrestigeLv() > floor->GetFloorID()) {
            failures.push_back(fmt::format("floors: {} has prestige {}", where, floor->PrestigeLv()));
        }
        // The level alone decides whether a floor must be Unlock. For levels 5, 0, 0 without
        // countdowns the expected states are Unlock, CanUnlock and Lock, because closedBelow is
        // still false at the second floor and true at the third.
        const FloorState expected =
            level >= 1 ? FloorState::Unlock : ExpectedClosedState(*floor, !closedBelow);
        if (floor->State != expected) {
            failures.push_back(fmt::format("floors: {} at level {} with countdown start {} is {}, not {}",
                                           where, level, floor->UnlockTime(), EnumName(floor->State),
                                           EnumName(expected)));
        }
        if (level >= 1 && closedBelow) {
            failures.push_back(fmt::format("floors: {} is open above a closed floor", where));
        }
        // Updated last, so that a floor does not count as closed below itself; earlier in the
        // loop, the first closed floor would be expected to be Lock.
        closedBelow = closedBelow || level < 1;
    }
}

void CheckIncome(Failures& failures) {
    const FactoryMgr& manager = FactoryMgr::Instance();
    double total = 0.0;
    for (const auto& [id, factory] : manager.FactoryDic()) {
        double sum = 0.0;
        for (const std::unique_ptr<FloorInfo>& floor : factory->Floors()) {
            if (floor->Level() > 0) {
                sum += floor->GetPerSecondIncome();
            }
        }
        if (!SameIncome(sum, factory->FloorsPerSecondIncome())) {
            failures.push_back(fmt::format("income: factory {} shows {} but its open floors earn {}", id,
                                           factory->FloorsPerSecondIncome(), sum));
        }
        // Adds the figure the factory shows, not the sum just computed, so a factory that
        // disagrees with its own floors is reported above and not mixed into the check of the
        // total.
        total += factory->FloorsPerSecondIncome();
    }
    if (!SameIncome(total, manager.FactorysPerSecondIncome())) {
        failures.push_back(fmt::format("income: the total shows {} but the factories earn {}",
                                       manager.FactorysPerSecondIncome(), total));
    }
}

void CheckBoosts(Failures& failures) {
    double sum = 0.0;
    for (const std::unique_ptr<BoostTimer>& timer : BoostMgr::Instance().TimerList()) {
        if (timer->InUse()) {
            sum += timer->Multiple();
        }
    }
    // Multiples add up rather than multiply: running boosts of 2 and 3 give 5. A sum of 0 means
    // that nothing runs, which leaves income as it is, so 1 is expected. The comparison is exact,
    // without the tolerance incomes get.
    const double expected = sum == 0.0 ? 1.0 : sum;
    if (BoostMgr::Instance().GetTotalMul() != expected) {
        failures.push_back(fmt::format("boosts: the multiplier is {} but the running boosts add up to {}",
                                       BoostMgr::Instance().GetTotalMul(), expected));
    }
}

void CheckWindows(Failures& failures) {
    for (const std::string& className : WindowRequests::OpenWindows()) {
        // An open window called Shop needs Win_Shop.json in the basic_ui folder.
        const std::filesystem::path file =
            LocalAssetMgr::Root() / LocalAssetMgr::basic_ui / ("Win_" + className + ".json");
        // With an error code the lookup does not throw; a path that cannot be examined counts as a
        // missing template.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            failures.push_back(
                fmt::format("windows: {} is open but {} does not exist", className, file.string()));
        }
    }
}

// Reads the store without flushing LocalSave first, so it judges what has been written and not
// changes still pending.
void CheckStore(Failures& failures) {
    const std::vector<StoreEntry> entries = Services::GetStore().LoadAll();
    for (const StoreEntry& entry : entries) {
        if (!SaveKeys::IsCatalogueKey(entry.key)) {
            failures.push_back(fmt::format("store keys: '{}' is not in the key catalogue", entry.key));
        }
    }
    for (const SaveValidator::Finding& finding :
         SaveValidator::Check(entries, TimeMgr::Instance().GetTimeStamp(true))) {
        failures.push_back("store values: " + finding.Describe());
    }
}

}  // namespace

std::vector<std::string> Invariants::Check() {
    Failures failures;
    CheckMoney(failures);
    for (const auto& [id, factory] : FactoryMgr::Instance().FactoryDic()) {
        CheckFloors(failures, *factory);
    }
    CheckIncome(failures);
    CheckBoosts(failures);
    CheckWindows(failures);
    CheckStore(failures);
    return failures;
}

void RegisterInvariantCommands(CommandRegistry& commands) {
    commands.Add("check", "check", [](ScriptContext&, const CommandArgs& args) {
        if (!args.empty()) {
            return CommandResult::Error("usage: check");
        }
        const std::vector<std::string> failures = Invariants::Check();
        if (failures.empty()) {
            return CommandResult::Ok();
        }
        // Broken rules are a refusal, while wrong arguments are an error, so a script can tell the
        // two apart.
        return CommandResult::Refused(fmt::format("{}", fmt::join(failures, "; ")));
    });
}

}  // namespace pawtel
