/*
 * Wraps the rows of the upgrade table in UpgradeInfo objects, grouped by upgrade type, and sums
 * the bonuses of their bought levels. Init has to run before the queries, which find nothing in an
 * empty map. Totals are not cached: a query walks the groups and reads the levels as they stand,
 * so a bought level counts from the next call on.
 */
#include "progression/upgrade_mgr.hpp"

#include <algorithm>

#include "engine/services/log.hpp"
#include "model/factory_mgr.hpp"
#include "progression/desc_text.hpp"
#include "progression/upgrade_info.hpp"
#include "refdata/ref_upgrade.hpp"
#include "refdata/ref_world.hpp"

namespace pawtel {

// Defined here, where UpgradeInfo is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
UpgradeMgr::UpgradeMgr() = default;
UpgradeMgr::~UpgradeMgr() = default;

// Clearing frees the old UpgradeInfo objects, so pointers taken from GetTypeList or GetInfo before
// this call must not be used after it. The research check waits for the end of the loop because
// its total is summed over the filled groups.
void UpgradeMgr::Init() {
    upgradeDic_.clear();
    for (const auto& [index, record] : RefUpgrade::cacheMap) {
        auto& list = upgradeDic_[record->UpgradeType];
        list.push_back(std::make_unique<UpgradeInfo>(record.get()));
        CheckRecord(*list.back());
    }
    CheckResearchCost();
}

// Table faults are reported once here; the price and text code then stays quiet about them.
void UpgradeMgr::CheckRecord(const UpgradeInfo& info) const {
    const RefUpgrade& record = info.refUpgrade();
    if (record.UpgradeType == UpgradeType::Common && !RefWorld::cacheMap.contains(record.WorldID)) {
        Log::ErrorF(
            "UpgradeMgr: upgrade {} names world {}, which is not in the world table; it cannot be bought",
            record.Index, record.WorldID);
    }
    if (record.BaseCost < 0 || record.GrindRate < 0.0) {
        Log::WarningF(
            "UpgradeMgr: upgrade {} has a negative BaseCost or GrindRate; its price never goes below 0",
            record.Index);
    }
    DescText::CheckOnePlaceholder("UpgradeMgr: upgrade", record.Index, record.Desc);
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type) const {
    std::vector<UpgradeInfo*> list;
    const auto found = upgradeDic_.find(type);
    if (found == upgradeDic_.end()) {
        return list;
    }
    const int current = FactoryMgr::Instance().CurWorldID();
    for (const auto& info : found->second) {
        const int world = info->refUpgrade().WorldID;
        // The limit applies to later worlds alone. In world 101, worlds 101 and 102 are listed and
        // 103 is not; in world 103, its own upgrades are still listed.
        if (type == UpgradeType::Epic || world == current ||
            (current < world && world <= LAST_LISTED_WORLD)) {
            list.push_back(info.get());
        }
    }
    return list;
}

double UpgradeMgr::GetProfit(ProfitType type) const {
    return GetProfit(type, FactoryMgr::Instance().CurWorldID());
}

double UpgradeMgr::GetProfit(ProfitType type, int worldId) const {
    double total = 0.0;
    for (const auto& [upgradeType, list] : upgradeDic_) {
        for (const auto& info : list) {
            const RefUpgrade& record = info->refUpgrade();
            if ((record.WorldID == 0 || record.WorldID == worldId) && record.ProfitType == type) {
                // Bonuses grow linearly: a Profit of 0.05 at level 3 adds 0.15, and level 0 adds
                // nothing.
                total += record.Profit * info->Lv();
            }
        }
    }
    return total;
}

int UpgradeMgr::GetCanUpgradeCount() const {
    const int current = FactoryMgr::Instance().CurWorldID();
    int count = 0;
    for (const auto& [upgradeType, list] : upgradeDic_) {
        for (const auto& info : list) {
            const int world = info->refUpgrade().WorldID;
            count += (world == current || world == 0) && info->CanUpgrade() ? 1 : 0;
        }
    }
    return count;
}

UpgradeInfo* UpgradeMgr::GetInfo(int index) const {
    for (const auto& [upgradeType, list] : upgradeDic_) {
        for (const auto& info : list) {
            if (info->Index() == index) {
                return info.get();
            }
        }
    }
    return nullptr;
}

double UpgradeMgr::ResearchCostFactor(double furtherDiscount) const {
    // With 0.7 bought and 0.1 further the factor is 0.2; with 0.85 and 0.1 it would be 0.05 and is
    // raised to 0.1.
    return std::max(UpgradeInfo::MIN_COST_FACTOR,
                    1.0 - GetProfit(ProfitType::ResearchCost) - furtherDiscount);
}

void UpgradeMgr::CheckResearchCost() const {
    const double discount = GetProfit(ProfitType::ResearchCost);
    if (1.0 - discount < UpgradeInfo::MIN_COST_FACTOR) {
        Log::WarningF(
            "UpgradeMgr: research discount {} would bring prices to {}; they keep {} of their price",
            discount, 1.0 - discount, UpgradeInfo::MIN_COST_FACTOR);
    }
}

}  // namespace pawtel
