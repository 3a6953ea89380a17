#pragma once

#include <array>
#include <deque>
#include <string_view>

#include "ui/hud/income_chart_layout.hpp"

namespace pawtel {

class GameObject;
class Image;
class RectTransform;
class Text;

// The chart of income per second in the statistics window, drawn with plain interface controls:
// the line is a row of narrow images, each as tall as the line's rise or fall over its width, with
// a paler area under it and a labelled grid line at every few decades of a log scale. Every
// control is made once, when the chart is built over its template object; showing other samples
// only moves and resizes them.
//
// Template children of the chart object: "Plot" (the drawing area, its size fixed by sizeDelta),
// "Empty" (shown instead of the line while there are no samples), "From" and "To" (the time
// labels under the left and right end, written by the caller).
class IncomeChart {
  public:
    static constexpr int PIECE_COUNT = 240;

    IncomeChart() = default;
    explicit IncomeChart(GameObject* chart);

    // Samples oldest first, the newest at the right end; the labels name the times of the oldest
    // and the newest.
    void Show(const std::deque<double>& samples, std::string_view fromLabel, std::string_view toLabel);
    // Only the time labels, as time goes by; hidden without samples.
    void ShowTimes(std::string_view fromLabel, std::string_view toLabel);

    size_t PointCount() const { return pointCount_; }
    // The grid labels shown, bottom first.
    int TickCount() const { return tickCount_; }
    const Text* TickLabel(int index) const { return ticks_[static_cast<size_t>(index)].label; }

    Text* empty = nullptr;
    Text* from = nullptr;
    Text* to = nullptr;

  private:
    struct Piece {
        RectTransform* line = nullptr;
        RectTransform* area = nullptr;
    };
    struct Tick {
        RectTransform* grid = nullptr;
        Text* label = nullptr;
    };

    void ShowLine(const IncomeChartLayout& layout, bool drawn);
    void ShowTicks(const IncomeChartLayout& layout);

    GameObject* plot_ = nullptr;
    float width_ = 0.0f;
    float height_ = 0.0f;
    std::array<Piece, PIECE_COUNT> pieces_{};
    std::array<Tick, IncomeChartLayout::MAX_TICKS> ticks_{};
    size_t pointCount_ = 0;
    int tickCount_ = 0;
};

}  // namespace pawtel
