#include "model/currency_mgr.hpp"

#include <cmath>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "model/money_math.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

void CurrencyMgr::Init() {
    m_gold = MoneyMath::Whole(LocalSave::GetMoney(GOLD));
    m_diamond = MoneyMath::Whole(LocalSave::GetMoney(DIAMOND_KEY));
}

void CurrencyMgr::SetGold(double value) {
    const double old = m_gold;
    m_gold = MoneyMath::Whole(value);
    // The held amount is stored, not the value asked for: 12.5 is held as 12 and must come back
    // as 12 after a restart.
    LocalSave::SetMoney(GOLD, m_gold);
    Send::Post<SendType::GoldChange>(MoneyMath::Finite(value) - old, m_gold);
    Send::SendMsg(SendType::CheckButton);
    Send::SendMsg(SendType::CheckFloorSignShow);
}

void CurrencyMgr::SetDiamond(double value) {
    m_diamond = MoneyMath::Whole(value);
    LocalSave::SetMoney(DIAMOND_KEY, m_diamond);
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::AddCoin(double value) {
    SetGold(m_gold + value);
    Send::Post<SendType::MissionValueAdd>(MissionType::Earn, value, 0);
}

void CurrencyMgr::MinusCoin(double value) {
    SetGold(m_gold - value);
    Send::Post<SendType::MissionValueAdd>(MissionType::Spend, std::fabs(value), 0);
}

void CurrencyMgr::AddDiamond(double value) {
    SetDiamond(m_diamond + value);
}

void CurrencyMgr::MinusDiamond(double value) {
    SetDiamond(m_diamond - value);
}

}  // namespace pawtel
