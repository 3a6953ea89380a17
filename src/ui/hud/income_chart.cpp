/*
 * Draws a curve out of plain rectangles: the constructor finds the template's controls and creates
 * a fixed set of children under the plot, and Show then places them for the samples it gets. Show
 * builds an IncomeChartLayout for the length of one call; its answers are fractions from 0 to 1,
 * which ShowLine and ShowTicks scale by width_ and height_. A null plot_ marks a chart without
 * those children, and Show then updates only the texts.
 */
#include "ui/hud/income_chart.hpp"

#include <cmath>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "model/tool_mgr.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

constexpr float LINE_THICKNESS = 8.0f;
constexpr float LABEL_INSET = 8.0f;
constexpr float LABEL_HEIGHT = 34.0f;
constexpr glm::vec4 LINE_COLOR{0.30f, 0.72f, 0.42f, 1.0f};  // cash
// cash_lt glazed over the sand of the panel, mixed beforehand: overlapping pieces stay even.
constexpr glm::vec4 AREA_COLOR{0.80f, 0.86f, 0.70f, 1.0f};
constexpr glm::vec4 GRID_COLOR{0.12f, 0.16f, 0.27f, 0.18f};  // navy, glazed

// A rectangle placed from the plot's lower-left corner.
RectTransform* AddBox(GameObject& parent, std::string name, glm::vec2 pivot, glm::vec2 anchor) {
    GameObject* box = parent.CreateChild(std::move(name));
    auto* rect = box->AddComponent<RectTransform>();
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = pivot;
    return rect;
}

RectTransform* AddPlain(GameObject& parent, std::string name, glm::vec4 color) {
    RectTransform* rect = AddBox(parent, std::move(name), {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return rect;
}

// Over its grid line at the left end, as wide as the plot: long names of amounts fit.
Text* AddLabel(GameObject& parent, std::string name, float width) {
    RectTransform* rect = AddBox(parent, std::move(name), {0.0f, 0.0f}, {0.0f, 0.0f});
    // The label starts LABEL_INSET from the left, so its width gives up the same amount to end at
    // the plot's right edge: 592 for a plot 600 wide.
    rect->sizeDelta = {width - LABEL_INSET, LABEL_HEIGHT};
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->fontSize = 26.0f;
    label->outlineWidth = 2.0f;
    label->align = TextAlign::Left;
    label->vAlign = TextVAlign::Bottom;
    return label;
}

void Place(RectTransform* rect, glm::vec2 position, glm::vec2 size) {
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
}

}  // namespace

IncomeChart::IncomeChart(GameObject* chart) {
    if (chart == nullptr) {
        return;
    }
    empty = FindControl<Text>(*chart, "Empty");
    from = FindControl<Text>(*chart, "From");
    to = FindControl<Text>(*chart, "To");
    plot_ = FindObject(*chart, "Plot");
    const RectTransform* plotRect = plot_ != nullptr ? plot_->GetComponent<RectTransform>() : nullptr;
    if (plotRect == nullptr) {
        // Clearing plot_ keeps Show away from pieces_ and ticks_, whose pointers are still null
        // here and are used unchecked.
        plot_ = nullptr;
        return;
    }
    // Measured once, so a later change of the plot's size does not reach the chart.
    width_ = plotRect->sizeDelta.x;
    height_ = plotRect->sizeDelta.y;
    // Sibling order is drawing order: the area, the grid over it, the line, the labels on top.
    for (size_t i = 0; i < pieces_.size(); ++i) {
        pieces_[i].area = AddPlain(*plot_, "Area_" + std::to_string(i), AREA_COLOR);
    }
    for (size_t i = 0; i < ticks_.size(); ++i) {
        ticks_[i].grid = AddPlain(*plot_, "Grid_" + std::to_string(i), GRID_COLOR);
    }
    for (size_t i = 0; i < pieces_.size(); ++i) {
        pieces_[i].line = AddPlain(*plot_, "Line_" + std::to_string(i), LINE_COLOR);
    }
    for (size_t i = 0; i < ticks_.size(); ++i) {
        ticks_[i].label = AddLabel(*plot_, "Tick_" + std::to_string(i), width_);
    }
}

void IncomeChart::Show(const std::deque<double>& samples, std::string_view fromLabel,
                       std::string_view toLabel) {
    // Set first, because ShowTimes blanks both labels by this count, also when it is called on its
    // own between samples.
    pointCount_ = samples.size();
    SetShown(empty, samples.empty());
    ShowTimes(fromLabel, toLabel);
    if (plot_ == nullptr) {
        return;
    }
    const IncomeChartLayout layout(samples);
    ShowLine(layout, !samples.empty());
    // Runs without samples too: the default scale of decades 0 to 1 leaves two grid lines, at 1
    // and 10.
    ShowTicks(layout);
}

void IncomeChart::ShowTimes(std::string_view fromLabel, std::string_view toLabel) {
    SetText(from, pointCount_ == 0 ? std::string_view() : fromLabel);
    SetText(to, pointCount_ == 0 ? std::string_view() : toLabel);
}

// Each piece covers 1/240 of the width however many samples there are, and spans the lowest to the
// highest height in its stretch, so a spike narrower than a piece still shows. With a height_ of
// 400 and a span of 0.25 to 0.5, bottom is 100 and top 200: the line image runs from 96 to 204 and
// the area up to 150.
void IncomeChart::ShowLine(const IncomeChartLayout& layout, bool drawn) {
    const float pieceWidth = width_ / static_cast<float>(PIECE_COUNT);
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        piece.line->gameObject()->SetActive(drawn);
        piece.area->gameObject()->SetActive(drawn);
        const double left = static_cast<double>(i) / PIECE_COUNT;
        const auto [low, high] = layout.Span(left, left + 1.0 / PIECE_COUNT);
        const float x = pieceWidth * static_cast<float>(i);
        const float bottom = static_cast<float>(low) * height_;
        const float top = static_cast<float>(high) * height_;
        // Neighbouring pieces overlap by a unit so that no seam shows between them.
        Place(piece.line, {x, bottom - LINE_THICKNESS * 0.5f},
              {pieceWidth + 1.0f, top - bottom + LINE_THICKNESS});
        // Ending halfway between bottom and top hides the area's flat edge behind the line image,
        // which covers that whole range.
        Place(piece.area, {x, 0.0f}, {pieceWidth + 1.0f, (bottom + top) * 0.5f});
    }
}

void IncomeChart::ShowTicks(const IncomeChartLayout& layout) {
    tickCount_ = layout.TickCount();
    for (int i = 0; i < static_cast<int>(ticks_.size()); ++i) {
        const Tick& tick = ticks_[static_cast<size_t>(i)];
        const bool shown = i < tickCount_;
        tick.grid->gameObject()->SetActive(shown);
        tick.label->gameObject()->SetActive(shown);
        if (!shown) {
            continue;
        }
        // On a scale from decade 2 to 10 with a step of 2, tick 1 stands for decade 4, an amount
        // of 10,000, at height (4 - 2) / 8 = 0.25.
        const int decade = layout.LowDecade() + i * layout.Step();
        const float y = static_cast<float>(layout.Height(std::pow(10.0, decade))) * height_;
        Place(tick.grid, {0.0f, y - 1.0f}, {width_, 2.0f});
        tick.label->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {LABEL_INSET,
                                                                                     y + LABEL_INSET};
        SetText(tick.label, ToolMgr::ACNum(std::pow(10.0, decade), false, 3));
    }
}

}  // namespace pawtel
