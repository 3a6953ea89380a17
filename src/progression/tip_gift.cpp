/*
 * Runs one timer for cash gifts and one for treasure chests, and works out what such a tip pays.
 * When a timer is due, RandomTip or RandomGold finds a tip, takes a place with ChangeShowCount(1)
 * and shows it. Recycle gives the place back, so the two calls must stay paired or the timers
 * stall.
 */
#include "progression/tip_gift.hpp"

#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "model/factory_mgr.hpp"
#include "model/money_math.hpp"
#include "progression/upgrade_mgr.hpp"
#include "refdata/ref_map.hpp"
#include "refdata/ref_tip_gift.hpp"

namespace pawtel {

TipGiftInfo::TipGiftInfo(TipGift* group, const RefTipGift* record)
    : TipInfo(TipType::Gift), tipGift(group), refTipGift(record) {}

void TipGiftInfo::Recycle() {
    canUse = true;
    tipGift->ChangeShowCount(-1);
}

TipGiftType TipGiftInfo::GiftType() const {
    return refTipGift->TipGiftType;
}

std::string_view TipGiftInfo::GetIconStr(bool, int factoryID) const {
    if (GiftType() == TipGiftType::GoldProduct) {
        const RefMap* map = RefMap::cacheMap.Find(factoryID);
        if (map != nullptr && map->FactoryType == FactoryType::Dog) {
            return "Upgrade_Treasure";
        }
    }
    return "chest_16";
}

// The multiplier is drawn anew on every call, so a caller that shows the amount and later pays it
// must keep the result. With an income of 100 per second and k = 20, a chest gives 6000 and a gift
// 600.
double TipGiftInfo::GetRewardCount() const {
    const int k = Services::GetRandom().RangeInt(10, 30);
    const double m = GiftType() == TipGiftType::GoldProduct ? 3.0 : 0.3;
    return MoneyMath::Whole(FactoryMgr::Instance().FactorysPerSecondIncome() * k * m);
}

void TipGift::InitDic() {
    infoList_.clear();
    for (const auto& [index, record] : RefTipGift::cacheMap) {
        infoList_.push_back(std::make_unique<TipGiftInfo>(this, record.get()));
    }
    // The first chest ignores the upgrade: its discount enters goldTime when RandomGold first
    // runs.
    goldTime = baseGoldTime;
    giftTime = baseGiftTime + 10.0f;
}

void TipGift::m_Update(float dt) {
    if (curShowCount < maxShowCount) {
        curTime += dt;
        if (curTime >= giftTime) {
            curTime = 0.0f;
            giftTime = baseGiftTime;
            RandomTip();
        }
        // If RandomTip has just filled the last place, curGoldTime was set back to zero and
        // restarts here from dt.
        curGoldTime += dt;
        if (curGoldTime >= goldTime) {
            curGoldTime = 0.0f;
            RandomGold();
        }
    }
    for (const auto& tip : infoList_) {
        tip->m_Update(dt);
    }
}

TipGiftInfo* TipGift::FirstOfKind(TipGiftType kind) const {
    for (const auto& tip : infoList_) {
        auto* gift = static_cast<TipGiftInfo*>(tip.get());
        if (gift->GiftType() == kind) {
            return gift;
        }
    }
    return nullptr;
}

void TipGift::RandomTip() {
    const double t = firstGift ? 1.0 : 0.5;
    // A draw of "no gift" shows nothing: such a tip opens no window, so it would never be handed
    // back and would hold a gift place (and stop the news) for the rest of the run.
    if (Services::GetRandom().Uniform01() > t) {
        return;
    }
    if (TipGiftInfo* tip = FirstOfKind(TipGiftType::Cash)) {
        firstGift = false;
        ChangeShowCount(1);
        Show(tip);
    }
}

void TipGift::RandomGold() {
    const double g = UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct);
    goldTime = static_cast<float>(static_cast<double>(baseGoldTime) + g / -0.02);
    // 180 s with g = 2 gives 80 s; g = 4 gives -20 s, held at 30 s. The negated test also catches
    // NaN, and the flag limits the warning to once.
    if (!(goldTime >= MIN_GOLD_TIME)) {
        if (!goldTimeClamped_) {
            Log::WarningF("treasure chest interval {} s held at {} s", goldTime, MIN_GOLD_TIME);
            goldTimeClamped_ = true;
        }
        goldTime = MIN_GOLD_TIME;
    }
    if (TipGiftInfo* tip = FirstOfKind(TipGiftType::GoldProduct)) {
        ChangeShowCount(1);
        Show(tip);
    }
}

void TipGift::ChangeShowCount(int count) {
    TipGroup::ChangeShowCount(count);
    // Filling the last place discards the time gathered so far, so both waits start from zero once
    // a place is free.
    if (curShowCount >= maxShowCount) {
        curTime = 0.0f;
        curGoldTime = 0.0f;
    }
}

}  // namespace pawtel
