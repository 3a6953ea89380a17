/*
 * Keeps the two balances in memory, in step with the local save, and tells the rest of the game
 * when they change. The add and subtract calls go through the setters, so rounding, storing and
 * announcing happen in one place.
 */
#include "model/currency_mgr.hpp"

#include <cmath>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "model/money_math.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

// Loads without announcing anything, so listeners hear of a balance only from the first change on.
void CurrencyMgr::Init() {
    gold_ = MoneyMath::Whole(LocalSave::GetMoney(GOLD));
    diamond_ = MoneyMath::Whole(LocalSave::GetMoney(DIAMOND_KEY));
}

void CurrencyMgr::SetGold(double value) {
    const double old = gold_;
    gold_ = MoneyMath::Whole(value);
    // The held amount is stored, not the value asked for: 12.5 is held as 12 and must come back
    // as 12 after a restart.
    LocalSave::SetMoney(GOLD, gold_);
    // The difference uses the amount asked for: going from 10 to 12.5 posts 2.5 with 12 held.
    Send::Post<SendType::GoldChange>(MoneyMath::Finite(value) - old, gold_);
    Send::SendMsg(SendType::CheckButton);
    Send::SendMsg(SendType::CheckFloorSignShow);
}

void CurrencyMgr::SetDiamond(double value) {
    diamond_ = MoneyMath::Whole(value);
    LocalSave::SetMoney(DIAMOND_KEY, diamond_);
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::AddCoin(double value) {
    SetGold(gold_ + value);
    Send::Post<SendType::MissionValueAdd>(MissionType::Earn, value, 0);
}

void CurrencyMgr::MinusCoin(double value) {
    SetGold(gold_ - value);
    // Spending is reported to missions as a positive amount.
    Send::Post<SendType::MissionValueAdd>(MissionType::Spend, std::fabs(value), 0);
}

void CurrencyMgr::AddDiamond(double value) {
    SetDiamond(diamond_ + value);
}

void CurrencyMgr::MinusDiamond(double value) {
    SetDiamond(diamond_ - value);
}

}  // namespace pawtel
