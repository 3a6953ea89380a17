#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/save_keys.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class RefUpgrade;

// One upgrade of the table and its bought level. The level is stored at every change.
//
// How a level is bought, and what each path re-checks at the moment it pays:
//   path                          | unlocked here | below Max | affordable | pays
//   TryUpgrade (upgrade button)   | yes           | yes       | yes        | cash or diamonds
//   OfferFreeUpgrade (ad button)  | yes           | yes       | must not   | nothing, hands out a ticket
//   TakeFreeUpgrade(ticket)       | yes           | yes       | -          | nothing, once per ticket
// A ticket is good for the level it was offered at: a second reward notice, or a level bought
// with cash while the advertisement played, finds it spent.
class UpgradeInfo {
  public:
    static constexpr std::string_view UPGRADE_LV_KEY = SaveKeys::UPGRADE_LV;
    // The discount of the research-cost upgrades never brings a price under this share.
    static constexpr double MIN_COST_FACTOR = 0.1;

    explicit UpgradeInfo(const RefUpgrade* record);

    void InitData();
    const RefUpgrade& refUpgrade() const { return *refUpgrade_; }
    int Index() const;
    int Lv() const { return lv_; }

    bool IsMax() const;
    float GetLvProgress() const;
    bool IsUnLock() const;
    bool CanUpgrade() const;
    double GetCost() const;
    // Buying several levels at once: the levels below Max, the total price of the next `levels`
    // (each at its own level, a research discount counted as its own levels bring it), whether
    // the wallet pays that total, and how many of the next levels it pays (0 when not one).
    int LevelsLeft() const;
    double GetCost(int levels) const;
    bool CanUpgrade(int levels) const;
    int GetAffordableLevels() const;
    double GetProfit(int lv) const;
    std::string GetProfitStr(int lv) const;
    // The item's description: Desc, or its translation, with {0} = GetProfitStr(1).
    std::string GetDesc() const;
    std::string GetDesc(std::string_view format) const;

    // Buys one level without checking anything (the callers have).
    void Upgrade(bool isFree);
    int CanFreeUpgradeCount() const;

    // The upgrade button: buys a level when unlocked, below Max and affordable now.
    bool TryUpgrade();
    // Buys `levels` levels in one payment of their total, on the same checks; nothing when the
    // wallet does not pay them all or fewer are left.
    bool TryUpgrade(int levels);
    // The free button: 0 when no free level is on offer now, else the ticket for it.
    uint32_t OfferFreeUpgrade();
    // The reward of the advertisement: one free level, if the ticket is the one on offer and the
    // upgrade is still unlocked and below Max.
    bool TakeFreeUpgrade(uint32_t ticket);

  private:
    void SetLv(int level);
    // The price of the level after `level`, with the research cost factor given.
    double CostAt(int level, double costFactor) const;
    double Wallet() const;
    // Pays the cost in the row's currency (nothing at 0) and raises the level by `levels`.
    void Raise(int levels, double cost);

    const RefUpgrade* refUpgrade_;
    std::string lvKey_;
    int lv_ = 0;
    uint32_t offeredTicket_ = 0;
    uint32_t lastTicket_ = 0;
};

}  // namespace pawtel
