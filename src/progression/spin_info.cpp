/*
 * Works out what a wheel segment is worth and pays it out. Coin segments scale with the current
 * income, so the value can differ between two calls.
 */
#include "progression/spin_info.hpp"

#include <algorithm>

#include "engine/services/log.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_mgr.hpp"
#include "model/money_math.hpp"
#include "progression/boost_mgr.hpp"
#include "refdata/ref_spin.hpp"

namespace pawtel {

double SpinInfo::GetRewardValue() const {
    // A negative Value counts as 0. For coins it is seconds of income: 20 per second and a Value
    // of 600 give 12000.
    const double value = std::max(refSpin_->Value, 0);
    switch (refSpin_->RewardType) {
        case RewardType::Coin:
            return MoneyMath::Whole(FactoryMgr::Instance().FactorysPerSecondIncome() * value);
        case RewardType::Item:
            // One item; here Value names the boost and is not an amount.
            return 1.0;
        case RewardType::Diamond:
            return value;
    }
    return 0.0;
}

void SpinInfo::GetReward() const {
    const double value = GetRewardValue();
    switch (refSpin_->RewardType) {
        case RewardType::Diamond:
            CurrencyMgr::Instance().AddDiamond(value);
            break;
        case RewardType::Coin:
            CurrencyMgr::Instance().AddCoin(value);
            break;
        case RewardType::Item:
            // An item segment names a boost record; the item goes to the backpack for later use.
            if (BoostMgr::Instance().GetInfo(refSpin_->Value) == nullptr) {
                Log::Error("BoostInfo is null!");
                break;
            }
            // Uses the raw Value as the ID, not the amount computed above.
            BoostMgr::Instance().AddBoost(refSpin_->Value, false, false);
            break;
    }
}

}  // namespace pawtel
