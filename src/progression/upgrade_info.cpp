/*
 * Holds the saved level of one upgrade, prices its next levels, and raises it for money or through
 * a free offer. TryUpgrade checks the world, the maximum and the wallet before Raise pays, stores
 * the level and announces the change. A free level takes two steps: OfferFreeUpgrade hands out a
 * ticket and TakeFreeUpgrade redeems it. Setting the level or reloading the data voids an open
 * offer.
 */
#include "progression/upgrade_info.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/money_math.hpp"
#include "progression/desc_text.hpp"
#include "progression/upgrade_mgr.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_upgrade.hpp"
#include "refdata/ref_world.hpp"

namespace pawtel {
namespace {

// Research of a world is priced in the decades of the world's first room, so it keeps pace with
// the money earned there.
double WorldTier(const RefWorld& world) {
    // Floors are numbered through all factories from 1: StartFactory 3 looks up 2 x
    // MAX_FLOOR_COUNT + 1. A missing floor counts as tier 0, which multiplies the price by 1.
    const RefFloor* first =
        RefFloor::cacheMap.Find((world.StartFactory - 1) * FactoryInfo::MAX_FLOOR_COUNT + 1);
    return first != nullptr ? first->Tier : 0.0;
}

}  // namespace

UpgradeInfo::UpgradeInfo(const RefUpgrade* record)
    : refUpgrade_(record), lvKey_(SaveKeys::UpgradeLvKey(record->Index)) {
    lv_ = LocalSave::GetInt(lvKey_, 0);
}

void UpgradeInfo::InitData() {
    // The level in memory is the fallback when the save has no entry for this key.
    lv_ = LocalSave::GetInt(lvKey_, lv_);
    offeredTicket_ = 0;
}

int UpgradeInfo::Index() const {
    return refUpgrade_->Index;
}

// The level is stored as given, without a clamp to Max, so range checks belong to the callers.
void UpgradeInfo::SetLv(int level) {
    lv_ = level;
    LocalSave::SetInt(lvKey_, level);
    // A ticket names the level it was offered at; once the level moved, it is spent.
    offeredTicket_ = 0;
}

bool UpgradeInfo::IsMax() const {
    return lv_ >= refUpgrade_->Max;
}

float UpgradeInfo::GetLvProgress() const {
    // A table maximum of 0 or less shows a full bar and avoids a division by zero.
    return refUpgrade_->Max > 0 ? static_cast<float>(lv_) / static_cast<float>(refUpgrade_->Max) : 1.0f;
}

bool UpgradeInfo::IsUnLock() const {
    // WorldID 0 marks an upgrade that is open in every world.
    return refUpgrade_->WorldID == 0 || refUpgrade_->WorldID == FactoryMgr::Instance().CurWorldID();
}

bool UpgradeInfo::CanUpgrade() const {
    return CanUpgrade(1);
}

double UpgradeInfo::Wallet() const {
    return refUpgrade_->UpgradeType == UpgradeType::Epic ? CurrencyMgr::Instance().Diamond()
                                                         : CurrencyMgr::Instance().Gold();
}

int UpgradeInfo::LevelsLeft() const {
    return std::max(0, refUpgrade_->Max - lv_);
}

// Whether the upgrade belongs to the current world is not tested here; TryUpgrade asks IsUnLock
// separately.
bool UpgradeInfo::CanUpgrade(int levels) const {
    // Without its world no price can be formed, and a made-up one must not be paid.
    if (levels < 1 || levels > LevelsLeft() ||
        (refUpgrade_->UpgradeType == UpgradeType::Common &&
         !RefWorld::cacheMap.contains(refUpgrade_->WorldID))) {
        return false;
    }
    return GetCost(levels) <= Wallet();
}

double UpgradeInfo::GetCost() const {
    return CostAt(lv_, UpgradeMgr::Instance().ResearchCostFactor());
}

double UpgradeInfo::GetCost(int levels) const {
    // Buying several levels of the research discount makes the later ones cheaper, as if bought
    // one by one. With a Profit of 0.05 and three levels, the further discounts are 0, 0.05 and
    // 0.10.
    const bool discounts = refUpgrade_->ProfitType == ProfitType::ResearchCost && IsUnLock();
    double total = 0.0;
    for (int i = 0; i < levels; ++i) {
        const double furtherDiscount = discounts ? refUpgrade_->Profit * i : 0.0;
        total += CostAt(lv_ + i, UpgradeMgr::Instance().ResearchCostFactor(furtherDiscount));
    }
    return MoneyMath::Finite(total);
}

int UpgradeInfo::GetAffordableLevels() const {
    const double wallet = Wallet();
    int levels = 0;
    // LevelsLeft bounds the loop even when levels cost nothing. Each step sums the whole price
    // again, so the work grows with the square of the levels found.
    while (levels < LevelsLeft() && GetCost(levels + 1) <= wallet) {
        ++levels;
    }
    return levels;
}

double UpgradeInfo::CostAt(int level, double costFactor) const {
    double cost = 0.0;
    switch (refUpgrade_->UpgradeType) {
        case UpgradeType::Epic:
            // Grows linearly and ignores costFactor: base 10 and growth 5 cost 20 at level 2.
            cost = refUpgrade_->BaseCost + refUpgrade_->GrindRate * level;
            break;
        case UpgradeType::Common: {
            const RefWorld* world = RefWorld::cacheMap.Find(refUpgrade_->WorldID);
            if (world == nullptr) {
                return std::numeric_limits<double>::max();
            }
            // The whole part of x sets the power of ten and the fraction scales it between 1 and
            // 2. With GrindRate 1, level 0 gives x = 0.86 and a factor of 1.86; level 1 gives 1.72
            // and 17.2; level 2 gives 2.58 and 158.
            const double x = ((level + 1) * 0.43 * refUpgrade_->GrindRate) * 2.0;
            const double n = std::trunc(x);
            const double f = std::fmod(x, 1.0);
            cost = std::pow(10.0, WorldTier(*world)) * refUpgrade_->BaseCost * std::pow(10.0, n) * (1.0 + f) *
                   costFactor;
            break;
        }
    }
    // A negative base or growth in the table must not turn a purchase into income; the wallet
    // holds whole amounts, so a price is whole too.
    return std::max(0.0, MoneyMath::Whole(cost));
}

double UpgradeInfo::GetProfit(int lv) const {
    // An argument of 0 means the current level. With a Profit of 0.1 at level 4, GetProfit(0) is
    // 0.4 and GetProfit(1) is 0.1.
    return refUpgrade_->Profit * (lv == 0 ? lv_ : lv);
}

std::string UpgradeInfo::GetProfitStr(int lv) const {
    const double value = GetProfit(lv);
    switch (refUpgrade_->ProfitType) {
        case ProfitType::ConveyorSpeed:
        case ProfitType::ProductPrice:
        case ProfitType::Efficiency:
        case ProfitType::Revenue:
        case ProfitType::GoldProduct:
        case ProfitType::FreeCash:
            return "+" + DescText::Percent(value);
        case ProfitType::AutoCollectTime:
        case ProfitType::BoostTime:
        case ProfitType::AwayTime:
            return "+" + DescText::Fill(UpgradeMgr::Instance().MinutesForm(), DescText::PlainNumber(value));
        case ProfitType::ResearchCost:
            return "-" + DescText::Percent(value);
    }
    return "";
}

std::string UpgradeInfo::GetDesc() const {
    return GetDesc(refUpgrade_->Desc);
}

std::string UpgradeInfo::GetDesc(std::string_view format) const {
    // The text shows the gain of a single level, whatever level has been reached.
    return DescText::Fill(format, GetProfitStr(1));
}

// Checks neither wallet nor maximum; callers must have done so.
void UpgradeInfo::Upgrade(bool isFree) {
    Raise(1, isFree ? 0.0 : GetCost());
}

// The cost must be worked out before the call, since SetLv changes the level that prices start
// from. Payment comes first, then the level, then the messages, so listeners find the new level in
// place.
void UpgradeInfo::Raise(int levels, double cost) {
    if (cost > 0.0) {
        CurrencyMgr& wallet = CurrencyMgr::Instance();
        if (refUpgrade_->UpgradeType == UpgradeType::Common) {
            // Through the spending operation, so that missions count it as cash spent.
            wallet.MinusCoin(cost);
        } else if (refUpgrade_->UpgradeType == UpgradeType::Epic) {
            wallet.MinusDiamond(cost);
        }
    }
    SetLv(lv_ + levels);
    if (refUpgrade_->ProfitType == ProfitType::ResearchCost) {
        UpgradeMgr::Instance().CheckResearchCost();
    }
    Send::SendMsg(SendType::ResearchRefresh);
}

int UpgradeInfo::CanFreeUpgradeCount() const {
    // A free level is on offer just when the player cannot pay for the next one.
    return IsUnLock() && !IsMax() && !CanUpgrade() ? 1 : 0;
}

bool UpgradeInfo::TryUpgrade() {
    if (!IsUnLock() || !CanUpgrade()) {
        return false;
    }
    Upgrade(false);
    return true;
}

bool UpgradeInfo::TryUpgrade(int levels) {
    if (levels == 1) {
        return TryUpgrade();
    }
    if (!IsUnLock() || !CanUpgrade(levels)) {
        return false;
    }
    Raise(levels, GetCost(levels));
    return true;
}

uint32_t UpgradeInfo::OfferFreeUpgrade() {
    if (refUpgrade_->UpgradeType != UpgradeType::Common || CanFreeUpgradeCount() < 1) {
        return 0;
    }
    // Ticket 0 means no offer, so the counter wraps to 1. A new offer replaces the one before it.
    lastTicket_ = lastTicket_ == std::numeric_limits<uint32_t>::max() ? 1 : lastTicket_ + 1;
    offeredTicket_ = lastTicket_;
    return offeredTicket_;
}

bool UpgradeInfo::TakeFreeUpgrade(uint32_t ticket) {
    if (ticket == 0 || ticket != offeredTicket_) {
        Log::InfoF("UpgradeInfo {}: free level not given, this offer was already used", Index());
        return false;
    }
    // The ticket is spent before the checks below, so a refused offer cannot be tried again.
    offeredTicket_ = 0;
    // World and level may have changed since the offer. The wallet is not asked again, so money
    // earned meanwhile does not cancel the free level.
    if (!IsUnLock() || IsMax()) {
        Log::InfoF("UpgradeInfo {}: free level not given, the upgrade is {}", Index(),
                   IsMax() ? "at its maximum" : "locked in this world");
        return false;
    }
    Upgrade(true);
    return true;
}

}  // namespace pawtel
