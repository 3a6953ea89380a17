/*
 * Runs one factory: it builds the floors from their table rows, steps them each frame and gathers
 * what they earn into one uncollected coin. Money enters through AddCoin for live payouts or
 * OffTimeGain for time away, and leaves through CollectCoin into the wallet. After loading, each
 * change passes StoreCoin, which rounds it and marks it for SaveIfChanged. The income sum is a
 * cache, so RefreshSecondIncome must follow whatever changes a floor's rate.
 */
#include "model/factory_info.hpp"

#include <fmt/format.h>

#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "model/money_math.hpp"
#include "model/offline_mgr.hpp"
#include "model/product_info.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/mission_mgr.hpp"
#include "refdata/ref_floor.hpp"

namespace pawtel {

// Builds all floors before the first RefreshState, because a floor learns whether it is the next
// to open by searching the whole list through GetLastFloor(false).
FactoryInfo::FactoryInfo(int factoryID, const std::vector<const RefFloor*>& records)
    : factoryId_(factoryID), coinKey_(SaveKeys::FactoryCoinKey(factoryID)) {
    coin_ = MoneyMath::Whole(LocalSave::GetMoney(coinKey_));
    for (const RefFloor* record : records) {
        if (floorDic_.contains(record->FloorID)) {
            Log::ErrorF("FloorID {} appears twice in factory {}; the second row is ignored", record->FloorID,
                        factoryID);
            continue;
        }
        floors_.push_back(std::make_unique<FloorInfo>(this, record));
        // These plain pointers stay valid while floors_ grows, since each floor is its own heap
        // object.
        floorDic_.emplace(record->FloorID, floors_.back().get());
    }
    // In table order, so that each floor sees the final states of the floors below it.
    for (const std::unique_ptr<FloorInfo>& floor : floors_) {
        floor->RefreshState();
        floor->Init();
    }
    RefreshSecondIncome();
}

FactoryInfo::~FactoryInfo() = default;

void FactoryInfo::Update(float speedMul) {
    for (const std::unique_ptr<FloorInfo>& floor : floors_) {
        floor->Update(speedMul);
    }
}

std::string FactoryInfo::GetSaveKey(std::string_view value) {
    return SaveKeys::FactoryKey(value);
}

void FactoryInfo::SaveData() {
    LocalSave::SetMoney(coinKey_, coin_);
    coinChanged_ = false;
}

void FactoryInfo::SaveIfChanged() {
    if (coinChanged_) {
        SaveData();
    }
}

FloorInfo* FactoryInfo::GetFloorInfoFromID(int floorID) const {
    const auto found = floorDic_.find(floorID);
    return found == floorDic_.end() ? nullptr : found->second;
}

// Leaves floorsPerSecondIncome_ as it was; the caller runs RefreshSecondIncome afterwards, as
// FactoryMgr::RefreshAllIncome does.
void FactoryInfo::RefreshProfit() {
    for (const std::unique_ptr<FloorInfo>& floor : floors_) {
        floor->RefreshProfit();
    }
}

void FactoryInfo::RefreshFloorState() {
    for (const std::unique_ptr<FloorInfo>& floor : floors_) {
        floor->RefreshState();
    }
}

void FactoryInfo::RefreshFloorData() {
    for (const std::unique_ptr<FloorInfo>& floor : floors_) {
        floor->RefreshData();
    }
}

bool FactoryInfo::IsCurrntChooseFactory() const {
    return FactoryMgr::Instance().CurFactoryID() == factoryId_;
}

void FactoryInfo::SetCoin(double value) {
    StoreCoin(value);
    // Whatever changed the coin, the next payout tells the listeners again.
    paidFrame_ = NO_FRAME;
    if (IsCurrntChooseFactory()) {
        Send::Post<SendType::FactoryCoinChange>(factoryId_);
    }
}

void FactoryInfo::StoreCoin(double value) {
    const double whole = MoneyMath::Whole(value);
    // Compares rounded values and stays set until SaveData: a coin of 100 plus 0.3 is 100 again
    // and needs no write.
    coinChanged_ = coinChanged_ || whole != coin_;
    coin_ = whole;
}

void FactoryInfo::CollectCoin() {
    CurrencyMgr::Instance().AddCoin(coin_);
    SetCoin(0.0);
    // Stored with the wallet change, so that no commit holds the cash without the emptied coin.
    SaveData();
}

// Dogs pay by the dozen in a frame. The listeners read the coin when they next show it, so the
// first payout of a frame tells them and the others of that frame only add.
void FactoryInfo::AddCoin(double gain) {
    // Missions count the gain before the multiplier: a gain of 10 at a multiplier of 2 adds 10
    // here and 20 to the coin.
    MissionMgr::Instance().AddPlayEarnings(gain);
    StoreCoin(coin_ + static_cast<double>(BoostMgr::Instance().GetTotalMul()) * gain);
    if (paidFrame_ != Time::FrameCount() && IsCurrntChooseFactory()) {
        paidFrame_ = Time::FrameCount();
        Send::Post<SendType::FactoryCoinChange>(factoryId_);
    }
}

// A floor with a gain of 20, 2 dogs and a 4 s cycle adds 10 per second, or 30 under a speed boost
// of 3, so the sum must be redone when the boost starts or ends.
void FactoryInfo::RefreshSecondIncome() {
    double sum = 0.0;
    for (const std::unique_ptr<FloorInfo>& floor : floors_) {
        if (floor->Level() > 0) {
            sum += floor->GetPerSecondIncome();
        }
    }
    floorsPerSecondIncome_ = MoneyMath::Finite(sum);
}

// Reuses the first product whose State is None and creates one only when there is none. The caller
// must change that State, or the next call returns the same product.
ProductInfo* FactoryInfo::GetProductInfo() {
    for (const std::unique_ptr<ProductInfo>& product : totalProductList_) {
        if (product->State == ItemState::None) {
            return product.get();
        }
    }
    totalProductList_.push_back(std::make_unique<ProductInfo>(fmt::format("Product_{}", sid_)));
    SetSID(sid_ + 1);
    return totalProductList_.back().get();
}

void FactoryInfo::SetSID(int value) {
    // Wrapping here keeps sid_ below the largest int, so the sid_ + 1 in GetProductInfo cannot
    // overflow.
    sid_ = value == 2147483647 ? 0 : value;
}

// With two open floors followed by two closed ones, true gives the second floor and false the
// third, the next to open. Null when no floor matches.
FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) const {
    FloorInfo* last = nullptr;
    for (const std::unique_ptr<FloorInfo>& floor : floors_) {
        const bool open = floor->State == FloorState::Unlock;
        if (isUnlock && open) {
            last = floor.get();
        } else if (!isUnlock && !open) {
            return floor.get();
        }
    }
    return last;
}

double FactoryInfo::OffTimeGain(int64_t offTime) {
    if (offTime <= 0 || floorsPerSecondIncome_ <= 0.0) {
        return 0.0;
    }
    OfflineMgr& offline = OfflineMgr::Instance();
    const double reward = offline.CountBoostReward(floorsPerSecondIncome_, offTime);
    // The boosts that ran while away are already in the reward; the one running now must not
    // multiply it a second time, so this bypasses AddCoin.
    const double before = coin_;
    SetCoin(coin_ + reward * offline.GetOffTimeRewardMul());
    // The difference, not the product, so that the caller hears what was credited after rounding
    // and clamping.
    return coin_ - before;
}

bool FactoryInfo::IsUnlock() const {
    if (floors_.empty()) {
        Log::Error("floorDic count is Error!");
        return false;
    }
    return floors_.front()->Level() > 0;
}

// Goes by level, so a floor whose countdown still runs keeps the factory incomplete.
bool FactoryInfo::IsCompleted() const {
    for (const std::unique_ptr<FloorInfo>& floor : floors_) {
        if (floor->Level() <= 0) {
            return false;
        }
    }
    return true;
}

int FactoryInfo::GetCanUpgradeCount() const {
    int count = 0;
    for (const std::unique_ptr<FloorInfo>& floor : floors_) {
        if (floor->Level() <= MAX_FLOOR_LEVEL - 1 && (floor->CanUnlock() || floor->CanUpgrade())) {
            ++count;
        }
    }
    return count;
}

int FactoryInfo::GetUnlockFloorCount() const {
    int count = 0;
    for (const std::unique_ptr<FloorInfo>& floor : floors_) {
        count += floor->State == FloorState::Unlock ? 1 : 0;
    }
    return count;
}

}  // namespace pawtel
