/*
 * Turns income samples into heights on a log scale. The constructor settles the decades and the
 * label step; Height maps an amount onto them, HeightAt joins neighbouring samples by straight
 * lines, and Span takes the extremes of that line. Samples are read by reference on each query, so
 * the deque must outlive the layout and stay unchanged meanwhile.
 */
#include "ui/hud/income_chart_layout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pawtel {
namespace {

// The amount the scale reads: infinity as the largest finite one, the rest as it is.
double Readable(double amount) {
    return std::min(amount, std::numeric_limits<double>::max());
}

// Not a number fails this test as well, which keeps it out of min, max and log10.
bool OnScale(double amount) {
    return amount >= 1.0;
}

}  // namespace

IncomeChartLayout::IncomeChartLayout(const std::deque<double>& samples) : samples_(samples) {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = 0.0;
    for (double sample : samples) {
        if (OnScale(sample)) {
            lowest = std::min(lowest, Readable(sample));
            highest = std::max(highest, Readable(sample));
        }
    }
    if (highest > 0.0) {
        lowDecade_ = static_cast<int>(std::floor(std::log10(lowest)));
        // Amounts past 10^308 would round the top up to a power of ten a double cannot hold.
        highDecade_ = std::min(MAX_DECADE, static_cast<int>(std::ceil(std::log10(highest))));
        // An amount of 10^308 alone gives decade 308 at both ends; lowering the bottom to 307
        // keeps the span Height divides by above zero.
        lowDecade_ = std::min(lowDecade_, MAX_DECADE - 1);
        highDecade_ = std::max(lowDecade_ + 1, highDecade_);
    }
    // Both divisions round up. Decades 301 to 308 span 7, so step_ is 10 / 4 = 2 and widened 8;
    // the top would be 309, so the scale moves to 300 to 308, with 5 ticks.
    const int span = highDecade_ - lowDecade_;
    step_ = (span + MAX_TICKS - 2) / (MAX_TICKS - 1);
    const int widened = (span + step_ - 1) / step_ * step_;
    highDecade_ = lowDecade_ + widened;
    if (highDecade_ > MAX_DECADE) {
        highDecade_ = MAX_DECADE;
        lowDecade_ = std::max(0, MAX_DECADE - widened);
    }
}

double IncomeChartLayout::Height(double amount) const {
    if (!OnScale(amount)) {
        return 0.0;
    }
    const double decades = std::log10(Readable(amount)) - lowDecade_;
    return std::clamp(decades / (highDecade_ - lowDecade_), 0.0, 1.0);
}

double IncomeChartLayout::HeightAt(double x) const {
    if (samples_.size() < 2) {
        return samples_.empty() ? 0.0 : Height(samples_.front());
    }
    const double position = std::clamp(x, 0.0, 1.0) * static_cast<double>(samples_.size() - 1);
    // At x = 1 the cap picks the last pair with along = 1, so left + 1 stays inside samples_.
    const size_t left = std::min(static_cast<size_t>(position), samples_.size() - 2);
    const double along = position - static_cast<double>(left);
    return Height(samples_[left]) * (1.0 - along) + Height(samples_[left + 1]) * along;
}

// The line is straight between samples, so its extremes lie at the two ends or at samples between
// them. With 5 samples, 0.2 to 0.6 covers positions 0.8 to 2.4, which adds samples 1 and 2.
std::pair<double, double> IncomeChartLayout::Span(double from, double to) const {
    double low = std::min(HeightAt(from), HeightAt(to));
    double high = std::max(HeightAt(from), HeightAt(to));
    if (samples_.size() >= 2) {
        const double last = static_cast<double>(samples_.size() - 1);
        // The corners of the line inside the stretch.
        for (auto i = static_cast<size_t>(std::ceil(from * last)); static_cast<double>(i) < to * last; ++i) {
            low = std::min(low, Height(samples_[i]));
            high = std::max(high, Height(samples_[i]));
        }
    }
    return {low, high};
}

}  // namespace pawtel
