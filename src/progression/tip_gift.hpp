#pragma once

#include <string_view>

#include "progression/tip_group.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class RefTipGift;
class TipGift;

// A cash gift or a treasure chest.
class TipGiftInfo : public TipInfo {
  public:
    TipGiftInfo(TipGift* group, const RefTipGift* record);

    void Use() override {}
    void Recycle() override;
    std::string_view GetIconStr(bool isBtnIcon, int factoryID) const override;
    // The total income per second x 10..29 x (3 for a chest, 0.3 for a gift); whole and finite.
    double GetRewardCount() const;
    TipGiftType GiftType() const;

    TipGift* tipGift;
    const RefTipGift* refTipGift;
};

// Gifts come every 120 s (the first after 130 s), chests every 180 s less 50 s per point of the
// GoldProduct upgrade; both timers stop while two of them are on show.
class TipGift : public TipGroup {
  public:
    // A chest sooner than this would be a payout every few frames; the interval is held here.
    static constexpr float MIN_GOLD_TIME = 30.0f;

    void InitDic() override;
    void m_Update(float dt) override;
    void RandomTip() override;
    void RandomGold();
    void ChangeShowCount(int count) override;

    float curTime = 0.0f;
    float giftTime = 0.0f;
    float baseGiftTime = 120.0f;
    float curGoldTime = 0.0f;
    float goldTime = 0.0f;
    float baseGoldTime = 180.0f;
    bool firstGift = true;

  private:
    TipGiftInfo* FirstOfKind(TipGiftType kind) const;

    bool goldTimeClamped_ = false;
};

}  // namespace pawtel
