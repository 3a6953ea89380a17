#include "ui/framework/fit_height.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"

namespace pawtel {

void FitHeight::Update() {
    if (screenVersion_ != UiScreen::Version()) {
        Apply();
    }
}

namespace {

// Only controls pinned to the vertical centre travel with the scale; stretched ones follow the
// root's rectangle and edge-pinned ones are laid out for any height.
RectTransform* CentredRect(const GameObject& child) {
    RectTransform* rect = child.GetComponent<RectTransform>();
    return rect != nullptr && rect->anchorMin.y == 0.5f && rect->anchorMax.y == 0.5f ? rect : nullptr;
}

// A list pinned to the top of its card keeps its top there when it gets shorter.
bool PinnedToTop(const RectTransform& rect) {
    return rect.anchorMin.y == 1.0f && rect.anchorMax.y == 1.0f && rect.pivot.y == 1.0f;
}

}  // namespace

float FitHeight::ContentHeight() const {
    float halfHeight = 0.0f;
    for (const auto& child : gameObject()->Children()) {
        const RectTransform* rect = CentredRect(*child);
        if (rect == nullptr) {
            continue;
        }
        const float top = rect->anchoredPosition.y + rect->sizeDelta.y * (1.0f - rect->pivot.y);
        const float bottom = rect->anchoredPosition.y - rect->sizeDelta.y * rect->pivot.y;
        halfHeight = std::max({halfHeight, std::abs(top), std::abs(bottom)});
    }
    return halfHeight * 2.0f;
}

// The card is the tallest centred control; its lists are the ones pinned to its top, or centred
// on the root beside it. Controls centred on the root above or below the middle stay by the
// card's edge.
void FitHeight::FindListParts() {
    listsFound_ = true;
    GameObject* card = nullptr;
    for (const auto& child : gameObject()->Children()) {
        const RectTransform* rect = CentredRect(*child);
        const RectTransform* tallest = card != nullptr ? card->GetComponent<RectTransform>() : nullptr;
        if (rect != nullptr && (tallest == nullptr || rect->sizeDelta.y > tallest->sizeDelta.y)) {
            card = child.get();
        }
    }
    if (card == nullptr) {
        return;
    }
    std::vector<ListPart> lists;
    for (const auto& child : card->Children()) {
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (child->GetComponent<ScrollList>() != nullptr && rect != nullptr && PinnedToTop(*rect)) {
            lists.push_back({rect, rect->sizeDelta.y, rect->anchoredPosition.y, true});
        }
    }
    std::vector<ListPart> around;
    for (const auto& child : gameObject()->Children()) {
        RectTransform* rect = CentredRect(*child);
        if (rect == nullptr) {
            continue;
        }
        const bool shortens = child.get() == card || child->GetComponent<ScrollList>() != nullptr;
        (shortens && child.get() != card ? lists : around)
            .push_back({rect, rect->sizeDelta.y, rect->anchoredPosition.y, shortens});
    }
    if (lists.empty()) {
        return;
    }
    listGive_ = lists.front().baseHeight;
    for (const ListPart& list : lists) {
        listGive_ = std::min(listGive_, list.baseHeight - MIN_LIST_HEIGHT);
    }
    listGive_ = std::max(listGive_, 0.0f);
    listParts_ = std::move(lists);
    listParts_.insert(listParts_.end(), around.begin(), around.end());
}

void FitHeight::ShortenLists(float give) {
    for (const ListPart& part : listParts_) {
        if (part.shortens) {
            part.rect->sizeDelta.y = part.baseHeight - give;
        } else if (part.baseY != 0.0f) {
            part.rect->anchoredPosition.y = part.baseY - std::copysign(0.5f * give, part.baseY);
        }
    }
}

void FitHeight::KeepBetweenBars() {
    top_ = CURRENCY_BAR;
    bottom_ = BOTTOM_BAR;
}

// The root is moved by half the difference of the bands, which centres the cards between them; it
// grows by twice that move, so that it still reaches both screen edges.
void FitHeight::Apply() {
    screenVersion_ = UiScreen::Version();
    RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    const Canvas* canvas = UiLayout::CanvasOf(*gameObject());
    if (rect == nullptr || canvas == nullptr) {
        return;
    }
    if (!baseSize_) {
        baseSize_ = rect->sizeDelta;
        basePosition_ = rect->anchoredPosition;
    }
    if (!listsFound_) {
        FindListParts();
    }
    ShortenLists(0.0f);
    const float room = canvas->Size().y - top_ - bottom_;
    const float give = std::clamp(ContentHeight() - room, 0.0f, listGive_);
    ShortenLists(give);
    const float content = ContentHeight();
    const float scale = content > room && room > 0.0f ? room / content : 1.0f;
    const float shift = 0.5f * (bottom_ - top_);
    gameObject()->transform.SetLocalScale(glm::vec3(scale));
    rect->anchoredPosition = *basePosition_ + glm::vec2(0.0f, shift);
    rect->sizeDelta =
        *baseSize_ + canvas->Size() * (1.0f / scale - 1.0f) + glm::vec2(0.0f, 2.0f * std::abs(shift) / scale);
}

}  // namespace pawtel
