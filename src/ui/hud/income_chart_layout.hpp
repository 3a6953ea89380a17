#pragma once

#include <deque>
#include <utility>

namespace pawtel {

// Where the income chart's line goes, as fractions of the plot: x runs from the oldest sample (0)
// to the newest (1), y from the bottom decade (0) to the top one (1) on a log scale of whole
// decades. The decades are widened so that the labelled ones (every Step()-th from the bottom)
// end exactly at the top. Income below 1 per second, zero, negative or not a number sits on the
// bottom line; the scale never passes 10^308, the largest power of ten a double holds.
class IncomeChartLayout {
  public:
    static constexpr int MAX_DECADE = 308;
    static constexpr int MAX_TICKS = 5;

    explicit IncomeChartLayout(const std::deque<double>& samples);

    int LowDecade() const { return lowDecade_; }
    int HighDecade() const { return highDecade_; }
    // Decades between two labels.
    int Step() const { return step_; }
    int TickCount() const { return (highDecade_ - lowDecade_) / step_ + 1; }

    double Height(double amount) const;
    // The lowest and highest height of the line between the fractions from and to of the width;
    // (0, 0) without samples, the one sample's height everywhere with one.
    std::pair<double, double> Span(double from, double to) const;

  private:
    double HeightAt(double x) const;

    const std::deque<double>& samples_;
    int lowDecade_ = 0;
    int highDecade_ = 1;
    int step_ = 1;
};

}  // namespace pawtel
