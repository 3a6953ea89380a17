/*
 * Boils one report's milestones, samples and news times down to single figures, reading them anew
 * at each call and storing nothing. Milestones with a negative time are passed over. Sittings and
 * plateaus are found by walking the samples in order, so these must be sorted by time. PlateauEnd
 * supplies the end for each start that LongestIncomePlateau tries.
 */
#include "bot/pacing_measures.hpp"

#include <algorithm>
#include <cmath>

namespace pawtel {

// Keeps the smallest time among the matches, so the milestones may come in any order; without a
// match the result is empty.
std::optional<double> PacingMeasures::FirstMilestone(std::string_view prefix) const {
    std::optional<double> first;
    for (const BalanceMilestone& milestone : report_.Milestones()) {
        if (milestone.seconds >= 0.0 && milestone.text.starts_with(prefix) &&
            (!first || milestone.seconds < *first)) {
            first = milestone.seconds;
        }
    }
    return first;
}

std::optional<double> PacingMeasures::FloorOpened(int floor) const {
    for (const BalanceMilestone& milestone : report_.Milestones()) {
        if (milestone.seconds >= 0.0 && milestone.floor == floor) {
            return milestone.seconds;
        }
    }
    return std::nullopt;
}

// The time must equal a sample's exactly: with samples at 60 and 120, asking for 90 gives nothing.
std::optional<double> PacingMeasures::IncomeAt(double seconds) const {
    for (const BalanceSample& sample : report_.Samples()) {
        if (sample.seconds == seconds) {
            return sample.income;
        }
    }
    return std::nullopt;
}

QuietStretch PacingMeasures::LongestQuietPlay() const {
    const std::vector<BalanceSample>& samples = report_.Samples();
    return report_.LongestStretchWithoutNews(samples.empty() ? 0.0 : samples.back().seconds);
}

// A sitting is an unbroken run of samples not marked away. With news in the first and fourth of
// five sittings, `idle` goes 0, 1, 2, 0, 1 and the answer is 2.
int PacingMeasures::MostIdleSittingsInARow() const {
    const std::vector<BalanceSample>& samples = report_.Samples();
    int most = 0;
    int idle = 0;
    for (size_t first = 0; first < samples.size();) {
        if (samples[first].away) {
            ++first;
            continue;
        }
        size_t last = first;
        while (last + 1 < samples.size() && !samples[last + 1].away) {
            ++last;
        }
        // A sitting runs from its first minute up to the minute after its last.
        const double from = samples[first].seconds;
        const double to = samples[last].seconds + 60.0;
        const bool news = std::any_of(report_.News().begin(), report_.News().end(),
                                      [&](double at) { return at >= from && at < to; });
        idle = news ? 0 : idle + 1;
        most = std::max(most, idle);
        first = last + 1;
    }
    return most;
}

// Sorts the openings by time and compares each gap with the one before. Openings at 0, 100 and 500
// s, all played, give gaps of 100 and 400; 400 exceeds 3 * 100, so the third floor is flagged. The
// first gap has nothing to be compared with and is left out.
std::vector<FloorGap> PacingMeasures::FlaggedGaps() const {
    std::vector<std::pair<double, int>> openings;
    for (const BalanceMilestone& milestone : report_.Milestones()) {
        if (milestone.seconds >= 0.0 && milestone.floor > 0) {
            openings.emplace_back(milestone.seconds, milestone.floor);
        }
    }
    std::sort(openings.begin(), openings.end());
    std::vector<FloorGap> flagged;
    double before = 0.0;
    for (size_t i = 1; i < openings.size(); ++i) {
        const double gap = report_.PlayedSecondsBetween(openings[i - 1].first, openings[i].first);
        if (i > 1 && (gap > GAP_GROWTH * std::max(before, SHORTEST_PACE) || gap > LONGEST_GAP)) {
            flagged.push_back({openings[i].second, openings[i].first, gap, before});
        }
        before = gap;
    }
    return flagged;
}

// `first` must be a valid index. A rise of 0.1 in the log is a factor of about 1.26, so a plateau
// at income 100 ends at the first sample of about 126 or more.
double PacingMeasures::PlateauEnd(size_t first) const {
    const std::vector<BalanceSample>& samples = report_.Samples();
    const double enough = samples[first].income * std::pow(10.0, PLATEAU_RISE);
    for (size_t later = first + 1; later < samples.size(); ++later) {
        if (samples[later].world != samples[first].world || samples[later].income >= enough) {
            return samples[later].seconds;
        }
    }
    return samples.back().seconds;
}

// Tries every played sample as a start. Zero income is skipped because no factor can raise it; of
// equally long plateaus the earliest is kept.
QuietStretch PacingMeasures::LongestIncomePlateau() const {
    const std::vector<BalanceSample>& samples = report_.Samples();
    QuietStretch longest;
    for (size_t first = 0; first < samples.size(); ++first) {
        if (samples[first].away || !(samples[first].income > 0.0)) {
            continue;
        }
        const double from = samples[first].seconds;
        const double played = report_.PlayedSecondsBetween(from, PlateauEnd(first));
        if (played > longest.seconds) {
            longest = {played, from};
        }
    }
    return longest;
}

}  // namespace pawtel
