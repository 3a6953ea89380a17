#pragma once

#include <string_view>

#include "core/save_keys.hpp"
#include "core/singleton.hpp"

namespace pawtel {

// The wallet: cash (Gold) and diamonds, whole numbers in doubles. Every assignment rounds half to
// even, stores the rounded amount and announces it. The wallet never refuses: spenders check.
class CurrencyMgr : public Singleton<CurrencyMgr> {
  public:
    static constexpr std::string_view GOLD = SaveKeys::GOLD;
    static constexpr std::string_view DIAMOND_KEY = SaveKeys::DIAMOND;

    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    double Gold() const { return gold_; }
    // Publishes GoldChange [v - old, held], CheckButton, CheckFloorSignShow.
    void SetGold(double value);
    double Diamond() const { return diamond_; }
    // Publishes DiamondChange.
    void SetDiamond(double value);

    void AddCoin(double value);
    void MinusCoin(double value);
    void AddDiamond(double value);
    void MinusDiamond(double value);

  private:
    double gold_ = 0.0;
    double diamond_ = 0.0;
};

}  // namespace pawtel
