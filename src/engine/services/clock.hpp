#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pawtel {

// The one source of wall-clock time. Nothing else in the game reads the system clock, so a
// headless run with a manual clock is repeatable to the byte.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00:00 UTC, with the fraction.
    virtual double NowUtcSeconds() const = 0;
    // The whole second now falls in: what stamps, waits and file names count in.
    int64_t NowWholeSeconds() const { return static_cast<int64_t>(std::floor(NowUtcSeconds())); }

    // The moments a clock can show: the years 1 to 9999. Every stamp and every sum of a stamp
    // and a duration of up to that span stays far inside 64 bits, and a calendar can print it.
    static constexpr double EARLIEST_UTC_SECONDS = -62135596800.0;
    static constexpr double LATEST_UTC_SECONDS = 253402300799.0;
    static bool IsWithinRange(double utcSeconds) {
        return utcSeconds >= EARLIEST_UTC_SECONDS && utcSeconds <= LATEST_UTC_SECONDS;
    }
    // NaN reads as the epoch; anything else is held to the range.
    static double ClampToRange(double utcSeconds) {
        return std::isnan(utcSeconds) ? 0.0
                                      : std::clamp(utcSeconds, EARLIEST_UTC_SECONDS, LATEST_UTC_SECONDS);
    }
};

// A clock that moves only when told: by the frame loop and the `clock` script command. Fixed
// frames are counted as whole sixtieths, so an hour of frames is exactly an hour, not an hour
// plus the rounding of 216,000 additions.
class ManualClock : public Clock {
  public:
    // The clock stays within the range: a start or a move past an end stops at that end.
    explicit ManualClock(double startUtcSeconds = 0.0) : base_(ClampToRange(startUtcSeconds)) {}
    double NowUtcSeconds() const override {
        return ClampToRange(base_ + static_cast<double>(sixtieths_) / 60.0);
    }
    void Set(double utcSeconds) {
        base_ = ClampToRange(utcSeconds);
        sixtieths_ = 0;
    }
    void Advance(double seconds) {
        if (std::isnan(seconds)) {
            return;
        }
        base_ += seconds;
        const double now = base_ + static_cast<double>(sixtieths_) / 60.0;
        if (!IsWithinRange(now)) {
            base_ = ClampToRange(now) - static_cast<double>(sixtieths_) / 60.0;
        }
    }
    void AdvanceSixtieth() { ++sixtieths_; }

  private:
    double base_;
    int64_t sixtieths_ = 0;
};

}  // namespace pawtel
