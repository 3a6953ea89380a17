#pragma once

namespace pawtel {

class RefSpin;

// One segment of the wheel.
class SpinInfo {
  public:
    explicit SpinInfo(const RefSpin* record) : refSpin_(record) {}

    // Coin: the cash of Value seconds of income now; Item: 1 (one boost item); Diamond: Value.
    // Never below 0.
    double GetRewardValue() const;
    // Credits the segment: diamonds, cash, or the boost item of the boost record Value names.
    void GetReward() const;

    const RefSpin& refSpin() const { return *refSpin_; }

  private:
    const RefSpin* refSpin_;
};

}  // namespace pawtel
