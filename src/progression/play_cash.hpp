#pragma once

namespace pawtel {

// The cash the earn and spend missions count. Their targets are minutes of the base income, so
// they count only what the dogs earn in play at that rate: a boost's multiple, a time warp's
// cash, the wheel's, a gift's and away pay would otherwise finish a mission without play, and a
// boost or warp bought with diamonds would pay its diamonds back through the missions it finished.
// A cash addition counts up to the play earnings it has not yet met; spending counts up to the
// counted cash not yet spent.
class PlayCash {
  public:
    void Load();
    // Called by every dog payout, so it only adds in memory; Save keeps it.
    void AddEarned(double baseGain) { uncounted_ += baseGain; }
    // The part of a cash addition that play earned; a negative amount is a payment made by
    // adding, and passes unchanged.
    double CountEarn(double amount);
    // The part of a payment made with counted cash; heldBefore, the wallet before the payment,
    // bounds it, as cash taken otherwise (a new world's empty wallet) takes counted cash along.
    double CountSpend(double amount, double heldBefore);
    void Save() const;

    double Uncounted() const { return uncounted_; }
    double Spendable() const { return spendable_; }

  private:
    double uncounted_ = 0.0;
    double spendable_ = 0.0;
};

}  // namespace pawtel
