/*
 * Turns the record of a simulated run into a Markdown report, two CSV tables and an income chart.
 * Samples, milestones, purchases, choices and counts are gathered in the object first; the text
 * builders are const and only read them, so they can run in any order once the run is recorded.
 * Write calls them and stops at the first file that fails. The pacing figures come from
 * PacingMeasures, while the stretches without news are worked out here from the news times and the
 * samples.
 */
#include "bot/balance_report.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "bot/balance_report_chart.hpp"
#include "bot/pacing_measures.hpp"

namespace pawtel {
namespace {

std::string Money(double amount) {
    // Amounts below a million are written out, larger ones with three significant digits: 950000
    // stays "950000" and 1234567 becomes "1.23e+06".
    return amount < 1e6 ? fmt::format("{:.0f}", amount) : fmt::format("{:.3g}", amount);
}

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    // Binary mode keeps the line ends the same on every platform, and an older report of the same
    // name is replaced.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // A file that did not open is caught here too, because writing to a failed stream leaves it
    // failed.
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// h:mm:ss, or a dash for what the run never reached.
std::string ClockOr(const std::optional<double>& seconds) {
    return seconds ? BalanceReport::Clock(*seconds) : std::string("—");
}

std::string IncomeOr(const std::optional<double>& income) {
    return income ? fmt::format("{:.3g}/s", *income) : std::string("—");
}

}  // namespace

std::string BalanceReport::Clock(double seconds) {
    // Fractions are cut and times below zero count as zero. 3725.9 becomes 3725, which is 1 hour,
    // 62 % 60 = 2 minutes and 5 seconds: "1:02:05".
    const auto whole = static_cast<long long>(std::max(0.0, seconds));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void BalanceReport::AddDiamonds(const std::string& source, double amount) {
    // The sign picks the ledger, and both ledgers hold positive sums: an amount of -30 adds 30 to
    // what was spent on that source. Zero makes no entry, so it adds no row to the report.
    if (amount > 0.0) {
        diamondsEarned_[source] += amount;
    } else if (amount < 0.0) {
        diamondsSpent_[source] -= amount;
    }
}

double BalanceReport::DiamondsEarned() const {
    double earned = 0.0;
    for (const auto& [source, amount] : diamondsEarned_) {
        earned += amount;
    }
    return earned;
}

// One row per figure a pacing goal names; the value's first word is what a tool compares.
std::string BalanceReport::MeasurementsMarkdown() const {
    const PacingMeasures measures(*this);
    const QuietStretch quiet = measures.LongestQuietPlay();
    const QuietStretch plateau = measures.LongestIncomePlateau();
    const std::vector<FloorGap> gaps = measures.FlaggedGaps();
    std::string worstGap = "0";
    if (!gaps.empty()) {
        // The worst gap is the one that is longest in relation to the gap before it, not the
        // longest in seconds: 600 s after 100 s (6 times) outranks 1200 s after 600 s (twice), as
        // long as SHORTEST_PACE is no more than 100 s. That lower limit keeps a tiny or zero
        // earlier gap from blowing up the ratio.
        const FloorGap& worst =
            *std::max_element(gaps.begin(), gaps.end(), [](const FloorGap& a, const FloorGap& b) {
                return a.seconds / std::max(a.before, PacingMeasures::SHORTEST_PACE) <
                       b.seconds / std::max(b.before, PacingMeasures::SHORTEST_PACE);
            });
        // The count has to come first, since a tool compares only the first word; the details
        // follow in brackets.
        worstGap = fmt::format("{} (worst: floor {} at {}, {} after {})", gaps.size(), worst.floor,
                               Clock(worst.at), Clock(worst.seconds), Clock(worst.before));
    }
    const double earned = DiamondsEarned();
    std::string text = "## Measurements\n\n| measurement | value |\n|---|---|\n";
    text += fmt::format("| floor 2 | {} |\n", ClockOr(measures.FloorOpened(2)));
    text += fmt::format("| floor 10 | {} |\n", ClockOr(measures.FloorOpened(10)));
    // Milestones are looked up by their text, so this wording and the wording used when they are
    // recorded must change together.
    text += fmt::format("| second hotel | {} |\n", ClockOr(measures.FirstMilestone("hotel 2 opens")));
    text += fmt::format("| second world | {} |\n", ClockOr(measures.FirstMilestone("world 2 ")));
    text += fmt::format("| last floor | {} (floor {}) |\n", ClockOr(measures.FloorOpened(lastFloor_)),
                        lastFloor_);
    text += fmt::format("| longest stretch with nothing bought | {} (from {}) |\n", Clock(quiet.seconds),
                        Clock(quiet.from));
    text +=
        fmt::format("| check-ins in a row with nothing bought | {} |\n", measures.MostIdleSittingsInARow());
    text += fmt::format("| income at 30 min | {} |\n", IncomeOr(measures.IncomeAt(1800.0)));
    text += fmt::format("| income at 24 h | {} |\n", IncomeOr(measures.IncomeAt(86400.0)));
    text += fmt::format("| floor-opening gaps flagged | {} |\n", worstGap);
    text += fmt::format("| longest plateau of the log of income | {} (from {}) |\n", Clock(plateau.seconds),
                        Clock(plateau.from));
    text += fmt::format("| diamonds earned | {:.0f} |\n", earned);
    text += fmt::format("| price of every permanent diamond purchase | {:.0f} |\n", permanentPrice_);
    // Without a price there is nothing to divide by and a dash is shown. 500 diamonds earned
    // against a price of 2000 give 0.25.
    text += fmt::format(
        "| diamonds earned per permanent price | {} |\n",
        permanentPrice_ > 0.0 ? fmt::format("{:.2f}", earned / permanentPrice_) : std::string("—"));
    std::string unbought;
    for (const auto& [kind, names] : bought_) {
        for (const auto& [name, times] : names) {
            // An item can be listed as never bought only if it was entered in bought_ with a count
            // of 0; one that was never entered does not show up at all.
            if (times == 0) {
                unbought += (unbought.empty() ? "" : ", ") + kind + " " + name;
            }
        }
    }
    // The empty line at the end closes the table, so that the heading Markdown() adds next is not
    // read as another row.
    text += fmt::format("| never bought | {} |\n\n", unbought.empty() ? "none" : unbought);
    return text;
}

std::string BalanceReport::BoughtMarkdown() const {
    std::string text = "\n## Bought during the run\n\n| kind | name | times |\n|---|---|---|\n";
    for (const auto& [kind, names] : bought_) {
        for (const auto& [name, times] : names) {
            text += fmt::format("| {} | {} | {} |\n", kind, name, times);
        }
    }
    return text;
}

std::string BalanceReport::ChoicesCsv() const {
    std::string text = "time,took,took_price,took_payback_s,over,over_price,over_payback_s,why\n";
    for (const BalanceChoice& c : choices_) {
        // Names and reasons are written without quotes, so they must hold no comma or line break,
        // or the columns would shift.
        text += fmt::format("{:.0f},{},{:.4g},{:.4g},{},{:.4g},{:.4g},{}\n", c.seconds, c.took, c.tookCost,
                            c.tookPayback, c.over, c.overCost, c.overPayback, c.why);
    }
    return text;
}

double BalanceReport::AwaySecondsBetween(double from, double to) const {
    double away = 0.0;
    for (const BalanceSample& sample : samples_) {
        // Each sample marked away stands for 60 seconds, so the sum is right only for samples
        // taken once a minute. The start is left out and the end counted, so two adjoining
        // stretches never count one sample twice: away samples at 60, 120 and 180 give 120 seconds
        // between 60 and 180.
        if (sample.away && sample.seconds > from && sample.seconds <= to) {
            away += 60.0;
        }
    }
    return away;
}

QuietStretch BalanceReport::LongestStretchWithoutNews(double until) const {
    QuietStretch longest;
    double previous = 0.0;
    // Measures from the previous news to this one, less the time away. With news at 100 and 700
    // and five away samples between them, the second stretch is 600 - 300 = 300 seconds. Of equal
    // stretches the earliest stays. Since each call moves the start forward, the news times must
    // come in ascending order.
    auto measure = [&](double at) {
        const double played = at - previous - AwaySecondsBetween(previous, at);
        if (played > longest.seconds) {
            longest = {played, previous};
        }
        previous = at;
    };
    for (const double at : news_) {
        if (at <= until) {
            measure(at);
        }
    }
    // The stretch from the last news to the end counts as well. The maximum keeps its length from
    // going below zero if the end lies before the start of the run.
    measure(std::max(until, previous));
    return longest;
}

double BalanceReport::LastMilestoneSeconds() const {
    // Starting at 0 means that a run with no milestones, or only with ones dated before the run,
    // gives 0.
    double last = 0.0;
    for (const BalanceMilestone& milestone : milestones_) {
        last = std::max(last, milestone.seconds);
    }
    return last;
}

std::string BalanceReport::Markdown() const {
    std::string text = "# " + title_ + "\n\n" + MeasurementsMarkdown() +
                       "## Milestones\n\n| game time | milestone |\n|---|---|\n";
    for (const BalanceMilestone& milestone : milestones_) {
        // A negative time marks a milestone already reached when the run began. It has to be
        // tested before Clock, which would show it as 0:00:00.
        text += fmt::format("| {} | {} |\n",
                            milestone.seconds < 0.0 ? "before the run" : Clock(milestone.seconds),
                            milestone.text);
    }
    text +=
        "\n## Every hour\n\n| hour | income per second | cash | diamonds | boost | world | hotel | floors "
        "open |\n"
        "|---|---|---|---|---|---|---|---|\n";
    for (const BalanceSample& sample : samples_) {
        // Rounding matters here: a sample at 3599.9999 seconds has to count as 3600, while cutting
        // the fraction would give 3599 and drop the row for that hour.
        const auto second = static_cast<long long>(std::llround(sample.seconds));
        if (second % 3600 == 0) {
            text += fmt::format("| {} | {} | {} | {} | x{:g} | {} | {} | {} |\n", second / 3600,
                                Money(sample.income), Money(sample.cash), Money(sample.diamonds),
                                sample.boost, sample.world, sample.factory, sample.floorsOpen);
        }
    }
    double earned = 0.0;
    double spent = 0.0;
    text += "\n## Diamonds\n\n| earned from | diamonds |\n|---|---|\n";
    for (const auto& [source, amount] : diamondsEarned_) {
        text += fmt::format("| {} | {:.0f} |\n", source, amount);
        // The totals are added up from the very rows printed above them, before rounding, so a
        // printed total can differ slightly from the sum of the printed rows.
        earned += amount;
    }
    text += fmt::format("| **total earned** | **{:.0f}** |\n\n| spent on | diamonds |\n|---|---|\n", earned);
    for (const auto& [purpose, amount] : diamondsSpent_) {
        text += fmt::format("| {} | {:.0f} |\n", purpose, amount);
        spent += amount;
    }
    text += fmt::format("| **total spent** | **{:.0f}** |\n", spent);
    int watched = 0;
    text += "\n## Advertisements watched\n\n| for | count |\n|---|---|\n";
    for (const auto& [purpose, count] : advertisements_) {
        text += fmt::format("| {} | {} |\n", purpose, count);
        watched += count;
    }
    text +=
        fmt::format("| **total** | **{}** |\n\n## Offers taken\n\n| offer | times |\n|---|---|\n", watched);
    for (const auto& [offer, count] : offers_) {
        text += fmt::format("| {} | {} |\n", offer, count);
    }
    text += BoughtMarkdown() + "\n## Actions\n\n| action | times |\n|---|---|\n";
    for (const auto& [action, count] : actions_) {
        text += fmt::format("| {} | {} |\n", action, count);
    }
    // The run ends at its last sample; without samples the whole run counts as 0 seconds long.
    const double end = samples_.empty() ? 0.0 : samples_.back().seconds;
    // The first figure stops at the last milestone, so a long tail after it shows only in the
    // second, which covers the whole run.
    const QuietStretch toLastMilestone = LongestStretchWithoutNews(LastMilestoneSeconds());
    const QuietStretch overall = LongestStretchWithoutNews(end);
    text += fmt::format(
        "\nLongest stretch of play (time away left out) without a purchase or a milestone: {} from {} up to "
        "the last milestone at {}, {} from {} over the whole run.\n",
        Clock(toLastMilestone.seconds), Clock(toLastMilestone.from), Clock(LastMilestoneSeconds()),
        Clock(overall.seconds), Clock(overall.from));
    return text;
}

std::string BalanceReport::Csv() const {
    std::string text = "time,cash,diamonds,income,boost,world,factory,floors_open,away\n";
    // Every sample gets a row here, with the time in plain seconds, whereas the report's table
    // keeps the full hours only.
    for (const BalanceSample& s : samples_) {
        text += fmt::format("{:.0f},{:.6g},{:.0f},{:.6g},{:g},{},{},{},{}\n", s.seconds, s.cash, s.diamonds,
                            s.income, s.boost, s.world, s.factory, s.floorsOpen, s.away ? 1 : 0);
    }
    return text;
}

bool BalanceReport::Write(const std::string& dir, std::string& error) const {
    std::error_code failed;
    // A directory that already exists is no error, and with an error code given a failure is
    // returned instead of thrown.
    std::filesystem::create_directories(dir, failed);
    if (failed) {
        error = "cannot create " + dir + ": " + failed.message();
        return false;
    }
    const std::filesystem::path root(dir);
    // The chain stops at the first file that fails, so the error names that file; those written
    // before it stay in the directory.
    return WriteFile(root / "report.md", Markdown(), error) &&
           WriteFile(root / "timeline.csv", Csv(), error) &&
           WriteFile(root / "income.svg", BalanceReportChart::Svg(*this), error) &&
           WriteFile(root / "choices.csv", ChoicesCsv(), error);
}

}  // namespace pawtel
