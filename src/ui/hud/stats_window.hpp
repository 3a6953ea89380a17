#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/framework/base_window.hpp"
#include "ui/hud/income_chart.hpp"

namespace pawtel {

class Button;
class Text;

// How the player's empire grows: cash earned and spent, time played, rooms opened, prestiges,
// advertisements watched, and the chart of income per second over the last hours of play. The
// figures and the chart's time labels are rewritten only when one of them changes (at most once a
// second of play, as the time played ticks), the chart's line only when a sample is taken. The
// labels name how long ago, on the wall clock, the oldest and the newest samples were taken: time
// away from the game is in them, though the samples are spaced by time played.
class StatsWindow : public BaseWindowWrapper<StatsWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "StatsWindow";

    // One row each, "Root/BG/Rows/<Name>/Value", in this order.
    enum class Row { CashEarned, CashSpent, TimePlayed, FloorsOpened, Prestiges, AdsWatched, Count };
    static constexpr std::array<std::string_view, static_cast<size_t>(Row::Count)> ROW_NAMES = {
        "CashEarned", "CashSpent", "TimePlayed", "FloorsOpened", "Prestiges", "AdsWatched"};

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override { Refresh(); }
    void Update() override;

    // Every text and the chart, now.
    void Refresh();

    // "2 h 05 min" from an hour on, "4 min 09 s" below, in the chosen language.
    static std::string DurationText(int64_t seconds);
    // As DurationText, in whole minutes: "2 h 05 min", "45 min".
    static std::string MinutesText(int64_t seconds);
    // As MinutesText below a day, in days and hours from a day on: "3 d 04 h".
    static std::string SpanText(int64_t seconds);

    Text* Value(Row row) const { return values_[static_cast<size_t>(row)]; }

    Button* btnClose = nullptr;
    IncomeChart chart;

  private:
    void OnLangChange() override { Refresh(); }
    void RefreshFigures();
    void RefreshChart();
    void RefreshChartTimes();

    std::array<Text*, static_cast<size_t>(Row::Count)> values_{};
    int64_t shownSeconds_ = -1;
    uint64_t shownRevision_ = 0;
};

}  // namespace pawtel
