#pragma once

namespace pawtel {

// The one source of wall-clock time. Nothing else in the game reads the system clock, so a
// headless run with a manual clock is repeatable to the byte.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00:00 UTC, with the fraction.
    virtual double NowUtcSeconds() const = 0;
};

// A clock that moves only when told: by the headless frame loop and the `clock` script command.
class ManualClock : public Clock {
public:
    explicit ManualClock(double startUtcSeconds = 0.0) : now_(startUtcSeconds) {}
    double NowUtcSeconds() const override { return now_; }
    void Set(double utcSeconds) { now_ = utcSeconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace pawtel
