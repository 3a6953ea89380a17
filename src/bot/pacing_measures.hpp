#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bot/balance_report.hpp"

namespace pawtel {

// A floor that opened much longer after the floor before it than that one after its own, or
// simply too long after it. Gaps are in played time: time away is left out.
struct FloorGap {
    int floor = 0;
    // Game time the floor opened.
    double at = 0.0;
    double seconds = 0.0;
    // The gap before it.
    double before = 0.0;
};

// The figures the pacing goals speak of, measured on one bot run's timeline: when milestones came,
// how long play went on with nothing bought, how the time between new floors grew, and where the
// income stood still.
class PacingMeasures {
  public:
    // A gap this many times the one before it is flagged, and so is one longer than LONGEST_GAP.
    static constexpr double GAP_GROWTH = 3.0;
    static constexpr double LONGEST_GAP = 6.0 * 3600.0;
    // Floors opened within this of each other are one burst: the gap after them is judged
    // against this much.
    static constexpr double SHORTEST_PACE = 60.0;
    // The log (base 10) of income rising less than this over a stretch makes it a plateau: a
    // quarter more income is the least a player notices.
    static constexpr double PLATEAU_RISE = 0.1;

    explicit PacingMeasures(const BalanceReport& report) : report_(report) {}

    // Game time of the first milestone of the run whose text starts with `prefix`.
    std::optional<double> FirstMilestone(std::string_view prefix) const;
    // Game time the floor opened during the run.
    std::optional<double> FloorOpened(int floor) const;
    // Income per second in the sample of that game time, if the run got there.
    std::optional<double> IncomeAt(double seconds) const;
    // The longest stretch of play with nothing bought and no milestone.
    QuietStretch LongestQuietPlay() const;
    // The most sittings in a row in which nothing was bought and no milestone came.
    int MostIdleSittingsInARow() const;
    std::vector<FloorGap> FlaggedGaps() const;
    // The longest stretch of play within one world over which the log of income rose by less than
    // PLATEAU_RISE.
    QuietStretch LongestIncomePlateau() const;

  private:
    // Where the plateau that starts at sample `first` ends: the first later sample of another
    // world or with enough more income, or the last sample.
    double PlateauEnd(size_t first) const;

    const BalanceReport& report_;
};

}  // namespace pawtel
