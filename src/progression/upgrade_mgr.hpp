#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class UpgradeInfo;

// Every upgrade of the table by kind of payment, and the bonus totals the economy reads. It
// registers for no message: a level change publishes ResearchRefresh, and the factories and
// floors read the totals again.
class UpgradeMgr : public Singleton<UpgradeMgr> {
  public:
    // The last world whose upgrades are listed ahead of time.
    static constexpr int LAST_LISTED_WORLD = 102;

    UpgradeMgr();
    ~UpgradeMgr();

    void Init();
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    // Epic: every Epic upgrade. Common: those of the current world and of the later worlds up to
    // LAST_LISTED_WORLD, the later ones locked.
    std::vector<UpgradeInfo*> GetTypeList(UpgradeType type) const;
    // The bonus of every bought upgrade of this kind that counts in the current world.
    double GetProfit(ProfitType type) const;
    // The same for the given world: its own upgrades and those of world 0.
    double GetProfit(ProfitType type, int worldId) const;
    // Upgrades of the current world or of world 0 that can be bought now.
    int GetCanUpgradeCount() const;
    UpgradeInfo* GetInfo(int index) const;
    // 1 - GetProfit(ResearchCost), never below UpgradeInfo::MIN_COST_FACTOR; with a further
    // discount, the factor once levels not yet bought would bring it.
    double ResearchCostFactor(double furtherDiscount = 0.0) const;
    // Logs once per level change that pushes the research discount past its floor.
    void CheckResearchCost() const;

    // How a bonus counted in minutes reads, "{0}" for the number ("{0} min"); the player's
    // language installs its own.
    const std::string& MinutesForm() const { return minutesForm_; }
    void SetMinutesForm(std::string form) { minutesForm_ = std::move(form); }

  private:
    void CheckRecord(const UpgradeInfo& info) const;

    std::string minutesForm_ = "{0} min";

    std::map<UpgradeType, std::vector<std::unique_ptr<UpgradeInfo>>> upgradeDic_;
};

}  // namespace pawtel
