/*
 * Moves play earnings through two pools: uncounted cash turns spendable when a cash addition meets
 * it, spendable cash shrinks as payments use it, and both are stored after each count.
 */
#include "progression/play_cash.hpp"

#include <algorithm>

#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "model/money_math.hpp"

namespace pawtel {

void PlayCash::Load() {
    uncounted_ = std::max(LocalSave::GetMoney(SaveKeys::PLAY_CASH_UNCOUNTED), 0.0);
    spendable_ = std::max(LocalSave::GetMoney(SaveKeys::PLAY_CASH_SPENDABLE), 0.0);
}

double PlayCash::CountEarn(double amount) {
    if (amount <= 0.0) {
        return amount;
    }
    const double counted = std::min(amount, uncounted_);
    uncounted_ -= counted;
    spendable_ += counted;
    Save();
    return counted;
}

double PlayCash::CountSpend(double amount, double heldBefore) {
    // With 100 spendable but only 60 held, the pool first drops to 60; a payment of 80 then counts
    // 60 and leaves 0.
    spendable_ = std::clamp(spendable_, 0.0, std::max(heldBefore, 0.0));
    const double counted = std::clamp(amount, 0.0, spendable_);
    spendable_ -= counted;
    Save();
    return counted;
}

void PlayCash::Save() const {
    LocalSave::SetMoney(SaveKeys::PLAY_CASH_UNCOUNTED, MoneyMath::Whole(uncounted_));
    LocalSave::SetMoney(SaveKeys::PLAY_CASH_SPENDABLE, MoneyMath::Whole(spendable_));
}

}  // namespace pawtel
