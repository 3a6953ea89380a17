#pragma once

#include <cstdint>

namespace pawtel {

// The one source of wall-clock time. Nothing else in the game reads the system clock, so a
// headless run with a manual clock is repeatable to the byte.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00:00 UTC, with the fraction.
    virtual double NowUtcSeconds() const = 0;
};

// A clock that moves only when told: by the frame loop and the `clock` script command. Fixed
// frames are counted as whole sixtieths, so an hour of frames is exactly an hour, not an hour
// plus the rounding of 216,000 additions.
class ManualClock : public Clock {
  public:
    explicit ManualClock(double startUtcSeconds = 0.0) : base_(startUtcSeconds) {}
    double NowUtcSeconds() const override { return base_ + static_cast<double>(sixtieths_) / 60.0; }
    void Set(double utcSeconds) {
        base_ = utcSeconds;
        sixtieths_ = 0;
    }
    void Advance(double seconds) { base_ += seconds; }
    void AdvanceSixtieth() { ++sixtieths_; }

  private:
    double base_;
    int64_t sixtieths_ = 0;
};

}  // namespace pawtel
