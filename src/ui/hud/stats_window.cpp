/*
 * Fills a window with play figures and an income chart, all read from PlayStats. Update polls
 * instead of listening: it compares the play seconds and the sample revision with those last
 * written, and rewrites only what depends on the one that moved. Refresh rewrites both without
 * comparing, on opening and on a language change. InitCtrl has to run first, as it looks up the
 * rows and the chart that the rest writes to.
 */
#include "ui/hud/stats_window.hpp"

#include <string>

#include "engine/services/clock.hpp"
#include "engine/services/services.hpp"
#include "model/tool_mgr.hpp"
#include "progression/play_stats.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

// Pads with one zero below ten, so 5 gives "05" and 12 stays "12". Callers pass only remainders of
// non-negative times, since a minus sign would end up behind the zero.
std::string TwoDigits(int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;

// 7500 s gives 7500 / 3600 = 2 hours and 7500 / 60 % 60 = 5 minutes, written "05"; leftover
// seconds are dropped.
std::string HoursText(int64_t seconds) {
    return Localization::Instance().Format("stats.hours_minutes",
                                           {std::to_string(seconds / HOUR), TwoDigits(seconds / 60 % 60)});
}

}  // namespace

std::string StatsWindow::DurationText(int64_t seconds) {
    // A negative time counts as zero, which keeps minus signs out of both parts.
    const int64_t shown = std::max<int64_t>(seconds, 0);
    if (shown >= HOUR) {
        return HoursText(shown);
    }
    // 249 s gives 4 minutes and "09" seconds.
    return Localization::Instance().Format("stats.minutes_seconds",
                                           {std::to_string(shown / 60), TwoDigits(shown % 60)});
}

std::string StatsWindow::MinutesText(int64_t seconds) {
    const int64_t shown = std::max<int64_t>(seconds, 0);
    if (shown >= HOUR) {
        return HoursText(shown);
    }
    return Localization::Instance().Format("stats.minutes", {std::to_string(shown / 60)});
}

// 273600 s gives 3 days and 273600 / 3600 % 24 = 4 hours, written "04". Anything shorter than a
// day, negative values included, is left to MinutesText, which does the clamping.
std::string StatsWindow::SpanText(int64_t seconds) {
    if (seconds >= DAY) {
        return Localization::Instance().Format(
            "stats.days_hours", {std::to_string(seconds / DAY), TwoDigits(seconds / HOUR % 24)});
    }
    return MinutesText(seconds);
}

void StatsWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    for (size_t i = 0; i < ROW_NAMES.size(); ++i) {
        // ROW_NAMES and Row share one order, so index i here is the index that Value(Row) reads.
        values_[i] = FindControl<Text>(window, "Root/BG/Rows/" + std::string(ROW_NAMES[i]) + "/Value");
    }
    chart = IncomeChart(FindObject(window, "Root/BG/Chart"));
}

void StatsWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
}

void StatsWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnClose);
}

void StatsWindow::Update() {
    BaseWindow::Update();
    if (!hasOpen) {
        return;
    }
    const PlayStats& stats = PlayStats::Instance();
    // The play seconds also pace the chart's time labels, although those are computed from the
    // wall clock.
    if (stats.PlaySeconds() != shownSeconds_) {
        RefreshFigures();
        RefreshChartTimes();
    }
    if (stats.SampleRevision() != shownRevision_) {
        RefreshChart();
    }
}

void StatsWindow::Refresh() {
    RefreshFigures();
    RefreshChart();
}

void StatsWindow::RefreshFigures() {
    const PlayStats& stats = PlayStats::Instance();
    // Remembering the value here keeps Update from rewriting the figures until the next second of
    // play.
    shownSeconds_ = stats.PlaySeconds();
    SetText(Value(Row::CashEarned), ToolMgr::ACNum(stats.CashEarned(), false, 3));
    SetText(Value(Row::CashSpent), ToolMgr::ACNum(stats.CashSpent(), false, 3));
    SetText(Value(Row::TimePlayed), DurationText(stats.PlaySeconds()));
    SetText(Value(Row::FloorsOpened), std::to_string(stats.FloorsOpened()));
    SetText(Value(Row::Prestiges), std::to_string(stats.Prestiges()));
    SetText(Value(Row::AdsWatched), std::to_string(stats.AdsWatched()));
}

void StatsWindow::RefreshChart() {
    const PlayStats& stats = PlayStats::Instance();
    shownRevision_ = stats.SampleRevision();
    chart.Show(stats.IncomeSamples(), {}, {});
    RefreshChartTimes();
}

// The newest sample is at most an interval of play old while the game runs: the line then reaches
// "now". Older than that, the game was left since, and the label says how long ago.
void StatsWindow::RefreshChartTimes() {
    const std::deque<int64_t>& times = PlayStats::Instance().SampleTimes();
    if (times.empty()) {
        return;
    }
    const int64_t now = Services::GetClock().NowWholeSeconds();
    // A clock set back behind a sample's time reads as zero ago, not as a negative span.
    const auto ago = [now](int64_t time) {
        return Localization::Instance().Format("stats.ago", {SpanText(std::max<int64_t>(now - time, 0))});
    };
    const std::string newest = now - times.back() < PlayStats::SAMPLE_INTERVAL_SECONDS
                                   ? std::string(Tr("stats.now"))
                                   : ago(times.back());
    // With a single sample both ends of the chart carry the same label.
    chart.ShowTimes(times.size() > 1 ? ago(times.front()) : newest, newest);
}

}  // namespace pawtel
