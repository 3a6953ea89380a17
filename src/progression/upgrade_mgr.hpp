#pragma once

#include "core/singleton.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

// Bought upgrades and their bonus totals. No upgrade can be bought yet, so every total is 0.
class UpgradeMgr : public Singleton<UpgradeMgr> {
  public:
    void Init() {}
    // The bonus of every bought upgrade of this kind, added to a multiplier of 1.
    float GetProfit(ProfitType type) const;
};

}  // namespace pawtel
