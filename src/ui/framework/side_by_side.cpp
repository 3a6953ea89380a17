/*
 * Switches a card between its template positions and two columns as the screen size changes.
 * Configure takes the names of the column members; Start and later Update lead to Apply, which
 * measures the children once, before it has moved any of them, and then picks a layout from the
 * screen and the card's template size. Both layouts are written from the stored template
 * positions, so switching back and forth never adds up shifts.
 */
#include "ui/framework/side_by_side.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/framework/fit_height.hpp"

namespace pawtel {
namespace {

// Measured from the anchor: y 100, height 40 and pivot 0.5 give a top of 120 and, in BottomOf, a
// bottom of 80.
float TopOf(const RectTransform& rect) {
    return rect.anchoredPosition.y + rect.sizeDelta.y * (1.0f - rect.pivot.y);
}

float BottomOf(const RectTransform& rect) {
    return rect.anchoredPosition.y - rect.sizeDelta.y * rect.pivot.y;
}

// Only children anchored to the card's middle share one origin, so only their positions can be
// compared and shifted together.
bool Centred(const RectTransform& rect) {
    return rect.anchorMin == glm::vec2(0.5f) && rect.anchorMax == glm::vec2(0.5f);
}

}  // namespace

void SideBySide::Configure(const nlohmann::json& fields) {
    ReadNames(fields, "left", leftNames_);
    ReadNames(fields, "right", rightNames_);
}

void SideBySide::ReadNames(const nlohmann::json& fields, const char* key,
                           std::vector<std::string>& names) const {
    const auto found = fields.find(key);
    if (found == fields.end()) {
        return;
    }
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    // The whole list is checked before a name is taken, so one bad entry adds no names rather than
    // some of them.
    if (!found->is_array() ||
        !std::all_of(found->begin(), found->end(), [](const auto& name) { return name.is_string(); })) {
        read.Reject(key, "a list of control names");
        return;
    }
    for (const nlohmann::json& name : *found) {
        names.push_back(name.get<std::string>());
    }
}

void SideBySide::Update() {
    if (screenVersion_ != UiScreen::Version()) {
        Apply();
    }
}

SideBySide::Column SideBySide::ColumnOf(std::string_view name) const {
    if (std::find(leftNames_.begin(), leftNames_.end(), name) != leftNames_.end()) {
        return Column::Left;
    }
    if (std::find(rightNames_.begin(), rightNames_.end(), name) != rightNames_.end()) {
        return Column::Right;
    }
    return Column::Other;
}

// The right column rises until its top meets the left column's; each column moves aside by half
// the other's width and the gap.
void SideBySide::FindParts() {
    found_ = true;
    float leftTop = 0.0f;
    float rightTop = 0.0f;
    float leftBottom = 0.0f;
    float rightBottom = 0.0f;
    float leftWidth = 0.0f;
    float rightWidth = 0.0f;
    bool hasLeft = false;
    bool hasRight = false;
    for (const auto& child : gameObject()->Children()) {
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr || !Centred(*rect)) {
            continue;
        }
        const Column column = ColumnOf(child->Name());
        parts_.push_back({rect, rect->anchoredPosition, column});
        if (column == Column::Left) {
            // The first member sets the edge outright: starting from the 0 above would be wrong
            // for a column wholly below the middle, whose top is negative.
            leftTop = hasLeft ? std::max(leftTop, TopOf(*rect)) : TopOf(*rect);
            leftBottom = hasLeft ? std::min(leftBottom, BottomOf(*rect)) : BottomOf(*rect);
            leftWidth = std::max(leftWidth, rect->sizeDelta.x);
            hasLeft = true;
        } else if (column == Column::Right) {
            rightTop = hasRight ? std::max(rightTop, TopOf(*rect)) : TopOf(*rect);
            rightBottom = hasRight ? std::min(rightBottom, BottomOf(*rect)) : BottomOf(*rect);
            rightWidth = std::max(rightWidth, rect->sizeDelta.x);
            hasRight = true;
        }
    }
    if (!hasLeft || !hasRight) {
        parts_.clear();
        return;
    }
    if (const RectTransform* card = gameObject()->GetComponent<RectTransform>()) {
        baseSize_ = card->sizeDelta;
    }
    // Left from 300 to 100 and right from 50 to -350 give a rise of 250; the right then ends at
    // -100, so lost_ is 250 too. Were the right to end at -50, it would rise clear of the left's
    // bottom and only 150 would be lost.
    rise_ = std::max(leftTop - rightTop, 0.0f);
    // The card's lowest control is the right column's: risen, it may still reach below the left.
    lost_ = std::clamp(leftBottom - rightBottom, 0.0f, rise_);
    addedWidth_ = rightWidth + GAP;
    // Widths of 500 left and 400 right with the GAP of 60 shift the columns by -230 and 280: their
    // middles part by 510, half of each width plus the gap.
    leftShift_ = -0.5f * (rightWidth + GAP);
    rightShift_ = 0.5f * (leftWidth + GAP);
}

void SideBySide::Apply() {
    screenVersion_ = UiScreen::Version();
    const Canvas* canvas = UiLayout::CanvasOf(*gameObject());
    RectTransform* card = gameObject()->GetComponent<RectTransform>();
    if (canvas == nullptr || card == nullptr) {
        return;
    }
    if (!found_) {
        FindParts();
    }
    if (parts_.empty()) {
        return;
    }
    const glm::vec2 screen = canvas->Size();
    // Judged by the template size, not the present one, so the choice does not flip back once the
    // card has become lower.
    const bool tooShort = screen.y - FitHeight::CURRENCY_BAR - FitHeight::BOTTOM_BAR < baseSize_.y;
    const bool wideEnough = screen.x - 2.0f * FitHeight::MARGIN >= baseSize_.x + addedWidth_;
    const bool columns = tooShort && wideEnough;
    if (columns == inColumns_) {
        return;
    }
    inColumns_ = columns;
    if (columns) {
        LayOutColumns();
    } else {
        LayOutTemplate();
    }
    if (GameObject* root = gameObject()->Parent()) {
        if (FitHeight* fit = root->GetComponent<FitHeight>()) {
            fit->Apply();
        }
    }
}

// The card keeps its top: it loses height at its bottom, so everything moves down half of that as
// the card's middle does, the right column having first risen beside the left.
void SideBySide::LayOutColumns() {
    const float halfLost = 0.5f * lost_;
    for (const Part& part : parts_) {
        glm::vec2 position = part.basePosition;
        switch (part.column) {
            case Column::Left:
                position += glm::vec2(leftShift_, -halfLost);
                break;
            case Column::Right:
                position += glm::vec2(rightShift_, rise_ - halfLost);
                break;
            case Column::Other:
                // The card's edges each come half the lost height nearer its middle: at 250 lost,
                // a control above the middle goes down 125 and one at or below it goes up 125.
                position.y += part.basePosition.y > 0.0f ? -halfLost : halfLost;
                break;
        }
        part.rect->anchoredPosition = position;
    }
    gameObject()->GetComponent<RectTransform>()->sizeDelta = baseSize_ + glm::vec2(addedWidth_, -lost_);
}

void SideBySide::LayOutTemplate() {
    for (const Part& part : parts_) {
        part.rect->anchoredPosition = part.basePosition;
    }
    gameObject()->GetComponent<RectTransform>()->sizeDelta = baseSize_;
}

}  // namespace pawtel
