/*
 * Draws one bot run as a standalone SVG string. Svg first derives an Axes from the samples, and
 * the drawing steps then turn game seconds and money into plot coordinates through it and append
 * their elements to the same string. Since SVG paints in document order, the order of those calls
 * decides what covers what: shading and grid lie below the curves, milestone labels above them.
 * Milestones come from the report with a rank, which decides between a short tick, a dashed line
 * and a label.
 */
#include "bot/balance_report_chart.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "bot/balance_report.hpp"

namespace pawtel {
namespace {

// Margins around the plot, in SVG units: with a picture of 1280 by 720 they leave a plot 1144 wide
// and 564 high. The bottom one has to hold the time labels, 22 below the plot, and the legend, 58
// below it.
constexpr double LEFT = 96.0;
constexpr double RIGHT = 40.0;
constexpr double TOP = 70.0;
constexpr double BOTTOM = 86.0;
constexpr double PLOT_W = BalanceReportChart::WIDTH - LEFT - RIGHT;
constexpr double PLOT_H = BalanceReportChart::HEIGHT - TOP - BOTTOM;
constexpr const char* INCOME_COLOUR = "#e8772e";
constexpr const char* CASH_COLOUR = "#2f6fb5";
// More points than this per line are thinned out: a pixel column holds a few minutes anyway.
constexpr size_t MAX_POINTS = 2400;

// Made for text between tags. Quotes pass through unchanged, so the result does not fit inside an
// attribute value; the bytes of non-ASCII characters are copied as they are.
std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Where a time and an amount land on the plot.
struct Axes {
    // Both the end time and the distance between the decades are divisors below, so the end must
    // stay above 0 and highDecade above lowDecade. MakeAxes keeps both true.
    double endSeconds = 1.0;
    int lowDecade = 0;
    int highDecade = 1;

    // Times outside the run land on the nearest edge. With an end of 7200 seconds, 3600 gives 96 +
    // 1144 x 0.5 = 668.
    double X(double seconds) const { return LEFT + PLOT_W * std::clamp(seconds / endSeconds, 0.0, 1.0); }
    // Zero and negative amounts have no logarithm and sit on the bottom line. With decades 0 to 4,
    // an amount of 100 has a share of 0.5 and lands at 70 + 564 x 0.5 = 352; SVG counts y
    // downwards, hence the 1 - share.
    double Y(double amount) const {
        const double decade = amount > 0.0 ? std::log10(amount) : lowDecade;
        const double share = (std::clamp(decade, double(lowDecade), double(highDecade)) - lowDecade) /
                             double(highDecade - lowDecade);
        return TOP + PLOT_H * (1.0 - share);
    }
};

// Fits the money scale to the positive incomes and cash amounts together, since both curves share
// it. Amounts from 0.5 to 2,500,000 give decades -1 to 8: the top is rounded up to 7, plus the one
// of headroom.
Axes MakeAxes(const std::vector<BalanceSample>& samples) {
    Axes axes;
    // Starts above any ordinary amount, so that low staying greater than high afterwards means no
    // positive amount was found.
    double low = 1e300;
    double high = 1.0;
    for (const BalanceSample& sample : samples) {
        for (const double amount : {sample.income, sample.cash}) {
            if (amount > 0.0) {
                low = std::min(low, amount);
                high = std::max(high, amount);
            }
        }
    }
    // Takes the last sample as the latest one, so samples must be added in time order. Without
    // samples the axis shows an hour, and the minimum of a minute keeps the division in X away
    // from 0.
    axes.endSeconds = samples.empty() ? 3600.0 : std::max(60.0, samples.back().seconds);
    axes.lowDecade = low > high ? 0 : static_cast<int>(std::floor(std::log10(low)));
    // A decade of headroom keeps the milestone labels clear of the lines.
    axes.highDecade = std::max(axes.lowDecade + 1, static_cast<int>(std::ceil(std::log10(high))) + 1);
    return axes;
}

// Minutes between two labelled time ticks, so that about a dozen are shown.
int MinuteStep(double endSeconds) {
    // A day is 1440 minutes: a step of 60 would need 24 intervals, 120 needs 12 and is taken.
    const double minutes = endSeconds / 60.0;
    for (const int step : {10, 15, 30, 60, 120, 180, 360, 720, 1440}) {
        if (minutes / step <= 14.0) {
            return step;
        }
    }
    // Reached by runs longer than 14 days; from there on the number of ticks grows with the run.
    return 2880;
}

// Ticks half a day or more apart read in days and hours (1d, 1d 12h), closer ones in hours and
// minutes, so one axis never mixes 36h with 2d.
std::string TimeLabel(int minutes, int step) {
    // A step of 720 turns minute 2160 into "1d 12h". With a step of 360 the same minute reads
    // "36h", and so does the rest of that axis.
    if (step >= 720) {
        const int days = minutes / 1440;
        const int hours = minutes % 1440 / 60;
        if (days == 0) {
            return fmt::format("{}h", hours);
        }
        return hours == 0 ? fmt::format("{}d", days) : fmt::format("{}d {}h", days, hours);
    }
    // Minute 90 becomes "1:30" and minute 120 becomes "2h".
    return minutes % 60 == 0 ? fmt::format("{}h", minutes / 60)
                             : fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

// Decades between two labelled money ticks.
int DecadeStep(const Axes& axes) {
    // At least 1, as MakeAxes keeps the top decade above the bottom one.
    const int span = axes.highDecade - axes.lowDecade;
    return span <= 12 ? 1 : span <= 30 ? 3 : span <= 60 ? 5 : 10;
}

void Grid(std::string& svg, const Axes& axes) {
    const int decades = DecadeStep(axes);
    // Each decade gets a line, but the labels are counted from the lowest one, so the bottom of
    // the scale is labelled. From -1 to 19 the step is 3 and the labels read -1, 2, 5 and so on up
    // to 17.
    for (int decade = axes.lowDecade; decade <= axes.highDecade; ++decade) {
        const double y = axes.Y(std::pow(10.0, decade));
        const bool labelled = (decade - axes.lowDecade) % decades == 0;
        svg += fmt::format(
            R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="{}" stroke-width="1"/>)"
            "\n",
            LEFT, y, LEFT + PLOT_W, y, labelled ? "#d9dde3" : "#eef0f3");
        if (labelled) {
            svg +=
                fmt::format(R"(<text x="{:.1f}" y="{:.1f}" text-anchor="end" class="tick">10<tspan dy="-7" )"
                            R"(font-size="11">{}</tspan></text>)"
                            "\n",
                            LEFT - 10, y + 5, decade);
        }
    }
    const int step = MinuteStep(axes.endSeconds);
    // The extra second keeps the last tick when the run ends just short of it: an end at 3599.5
    // still gets its mark at minute 60, which X clamps to the right edge.
    for (int minute = 0; minute * 60.0 <= axes.endSeconds + 1.0; minute += step) {
        const double x = axes.X(minute * 60.0);
        svg += fmt::format(R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="#eef0f3"/>)"
                           R"(<text x="{:.1f}" y="{:.1f}" text-anchor="middle" class="tick">{}</text>)"
                           "\n",
                           x, TOP, x, TOP + PLOT_H, x, TOP + PLOT_H + 22, TimeLabel(minute, step));
    }
}

// Draws one rectangle for each unbroken run of away samples. Samples inside such a run are
// skipped, because the first of them has already searched for its end.
void AwayShading(std::string& svg, const std::vector<BalanceSample>& samples, const Axes& axes) {
    for (size_t i = 0; i < samples.size(); ++i) {
        if (!samples[i].away || (i > 0 && samples[i - 1].away)) {
            continue;
        }
        size_t last = i;
        while (last + 1 < samples.size() && samples[last + 1].away) {
            ++last;
        }
        // An away sample closes the minute it covers, so the shade begins 60 seconds before the
        // first one: samples from 7260 to 7500 shade 7200 to 7500.
        const double x = axes.X(samples[i].seconds - 60.0);
        svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="#f1ece4"/>)"
                           "\n",
                           x, TOP, std::max(1.0, axes.X(samples[last].seconds) - x), PLOT_H);
    }
}

// A new world earns nothing in the minute before its first room opens: once the income line has
// risen, such a minute is left out rather than drawn as a plunge to the bottom of the scale.
void Line(std::string& svg, const std::vector<BalanceSample>& samples, const Axes& axes, bool income) {
    // The division is a whole-number one: up to 4799 samples the stride stays 1, while 5000
    // samples give a stride of 2 and 2500 points.
    const size_t stride = std::max<size_t>(1, samples.size() / MAX_POINTS);
    std::string points;
    bool risen = false;
    for (size_t i = 0; i < samples.size(); i += stride) {
        const BalanceSample& sample = samples[i];
        const double amount = income ? sample.income : sample.cash;
        // Leaving the point out makes the polyline run straight from the last earning minute to
        // the next. Zeros before the first income are still drawn along the bottom, and cash of 0
        // is drawn wherever it occurs.
        if (income && risen && amount <= 0.0) {
            continue;
        }
        risen = risen || amount > 0.0;
        points += fmt::format("{:.1f},{:.1f} ", axes.X(sample.seconds), axes.Y(amount));
    }
    svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round" )"
                       R"(points="{}"/>)"
                       "\n",
                       income ? INCOME_COLOUR : CASH_COLOUR, income ? 2.6 : 1.6, points);
}

// Hotels and headlines cross the whole plot as dashed lines, while floors get a tick of 8 units
// rising from the time axis. Milestones with negative seconds were reached before the run and have
// no place on the axis.
void MilestoneLines(std::string& svg, const BalanceReport& report, const Axes& axes) {
    const double base = TOP + PLOT_H;
    for (const BalanceMilestone& milestone : report.Milestones()) {
        if (milestone.seconds < 0.0) {
            continue;
        }
        const double x = axes.X(milestone.seconds);
        if (milestone.rank != MilestoneRank::Floor) {
            svg +=
                fmt::format(R"(<line x1="{0:.1f}" y1="{1:.1f}" x2="{0:.1f}" y2="{2:.1f}" stroke="#7a4fb0" )"
                            R"(stroke-width="1" stroke-dasharray="4 3"/>)"
                            "\n",
                            x, TOP, base);
        } else {
            svg +=
                fmt::format(R"(<line x1="{0:.1f}" y1="{1:.1f}" x2="{0:.1f}" y2="{2:.1f}" stroke="#5b6470" )"
                            R"(stroke-width="1.2"/>)"
                            "\n",
                            x, base, base - 8);
        }
    }
}

// A span of label text along one row.
struct LabelSpan {
    double from = 0.0;
    double to = 0.0;
};

// Rows are 14 units apart, so the text baselines run from 84 to 154, near the top of the plot.
constexpr int LABEL_ROWS = 6;
using LabelRows = std::array<std::vector<LabelSpan>, LABEL_ROWS>;

// The first row where [from, to) overlaps no label already placed, or -1.
int FreeRow(const LabelRows& rows, double from, double to) {
    for (int row = 0; row < LABEL_ROWS; ++row) {
        const auto& spans = rows[static_cast<size_t>(row)];
        // Both comparisons are strict, so a label may begin exactly where another ends.
        if (std::none_of(spans.begin(), spans.end(),
                         [&](const LabelSpan& span) { return from < span.to && span.from < to; })) {
            return row;
        }
    }
    return -1;
}

// Drawn after every line, each on a white halo, so no later mark strikes through a label. Worlds
// and the first prestige are placed first: where the marks crowd, hotel labels give way to them.
void MilestoneLabels(std::string& svg, const BalanceReport& report, const Axes& axes) {
    // An estimate for the 11px label font, used to reserve space without measuring text: the 14
    // characters of "hotel 12 opens" reserve 14 x 6.6 + 8 = 100.4 units.
    constexpr double CHARACTER_WIDTH = 6.6;
    LabelRows rows;
    for (const MilestoneRank rank : {MilestoneRank::Headline, MilestoneRank::Hotel}) {
        for (const BalanceMilestone& milestone : report.Milestones()) {
            if (milestone.seconds < 0.0 || milestone.rank != rank) {
                continue;
            }
            const double x = axes.X(milestone.seconds);
            const double width = CHARACTER_WIDTH * static_cast<double>(milestone.text.size()) + 8.0;
            // A label near the right edge reads leftwards from its line instead of running off.
            const bool leftwards = x + width > LEFT + PLOT_W;
            // At x = 1200 a label of 100.4 would pass the right edge at 1240, so it takes the span
            // 1099.6 to 1200 instead.
            const double from = leftwards ? x - width : x;
            const int row = FreeRow(rows, from, from + width);
            // With all rows taken the text is dropped; the milestone's line has already been drawn
            // and remains.
            if (row < 0) {
                continue;
            }
            rows[static_cast<size_t>(row)].push_back({from, from + width});
            svg += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" text-anchor="{}" class="mark">{}</text>)"
                               "\n",
                               leftwards ? x - 3 : x + 3, TOP + 14 + 14 * row, leftwards ? "end" : "start",
                               Escape(milestone.text));
        }
    }
}

// Places the entries at fixed distances from the left margin. The colours of the ticks, dashed
// lines and shading are literals repeated from MilestoneLines and AwayShading, so a change there
// has to be made here as well.
void Legend(std::string& svg) {
    const double y = TOP + PLOT_H + 58;
    svg += fmt::format(
        R"(<g class="legend"><line x1="{0:.0f}" y1="{1:.0f}" x2="{2:.0f}" y2="{1:.0f}" stroke="{3}" stroke-width="3"/>)"
        R"(<text x="{4:.0f}" y="{5:.0f}">income per second</text>)"
        R"(<line x1="{6:.0f}" y1="{1:.0f}" x2="{7:.0f}" y2="{1:.0f}" stroke="{8}" stroke-width="2"/>)"
        R"(<text x="{9:.0f}" y="{5:.0f}">cash held</text>)"
        R"(<line x1="{10:.0f}" y1="{11:.0f}" x2="{10:.0f}" y2="{12:.0f}" stroke="#5b6470" stroke-width="1.2"/>)"
        R"(<text x="{13:.0f}" y="{5:.0f}">a floor opens</text>)"
        R"(<line x1="{14:.0f}" y1="{11:.0f}" x2="{14:.0f}" y2="{12:.0f}" stroke="#7a4fb0" stroke-dasharray="4 3"/>)"
        R"(<text x="{15:.0f}" y="{5:.0f}">hotel, world, prestige</text>)"
        R"(<rect x="{16:.0f}" y="{11:.0f}" width="18" height="12" fill="#f1ece4"/>)"
        R"(<text x="{17:.0f}" y="{5:.0f}">away (game left)</text></g>)"
        "\n",
        LEFT, y, LEFT + 28, INCOME_COLOUR, LEFT + 36, y + 5, LEFT + 200, LEFT + 228, CASH_COLOUR, LEFT + 236,
        LEFT + 360, y - 6, y + 6, LEFT + 368, LEFT + 510, LEFT + 518, LEFT + 720, LEFT + 744);
}

}  // namespace

std::string BalanceReportChart::Svg(const BalanceReport& report) {
    const std::vector<BalanceSample>& samples = report.Samples();
    const Axes axes = MakeAxes(samples);
    // fmt reads single braces as placeholders, so the braces of the style sheet are doubled. The
    // classes tick, mark and legend defined here style the text the other functions write; mark
    // also supplies the white halo.
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
        "\n<style>text{{font-family:'DejaVu Sans',Verdana,Arial,sans-serif;fill:#2b2f36}}"
        ".tick{{font-size:13px;fill:#5b6470}}.mark{{font-size:11px;fill:#5a3a85;paint-order:stroke;stroke:#"
        "ffffff;stroke-width:3px;"
        "stroke-linejoin:round}}.legend "
        "text{{font-size:13px}}"
        "</style>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        R"(<text x="{2:.0f}" y="34" font-size="20" font-weight="bold">{3}</text>)"
        R"(<text x="{2:.0f}" y="54" font-size="13" fill="#5b6470">income per second and cash, logarithmic; )"
        R"(game time along the bottom</text>)"
        "\n",
        WIDTH, HEIGHT, LEFT, Escape(report.Title()));
    AwayShading(svg, samples, axes);
    Grid(svg, axes);
    // Cash goes first so that the income curve lies on top where the two cross.
    Line(svg, samples, axes, false);
    Line(svg, samples, axes, true);
    MilestoneLines(svg, report, axes);
    MilestoneLabels(svg, report, axes);
    // The frame follows the curves, so a line running along an edge does not hide it.
    svg += fmt::format(
        R"(<rect x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}" fill="none" stroke="#9aa3ad"/>)"
        "\n",
        LEFT, TOP, PLOT_W, PLOT_H);
    Legend(svg);
    svg += "</svg>\n";
    return svg;
}

}  // namespace pawtel
