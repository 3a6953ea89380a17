/*
 * Scrolls by moving the anchoredPosition of a content object found by name. Drags, wheel notches
 * and BringIntoView are each turned into a shift in the viewport's own units and passed to
 * ScrollBy, which drops the axes that are switched off and then has Clamp pull the content back
 * within its limits.
 */
#include "engine/ui/scroll_list.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/ui/ui_system.hpp"

namespace pawtel {
namespace {

// The shift along one axis that brings [low, high] inside [viewLow, viewHigh], its top (high end)
// first when it is the longer one.
float AxisReveal(float low, float high, float viewLow, float viewHigh) {
    // The high end is tested first, so an item at -20..130 in a view of 0..100 shifts by -30 and
    // shows its top.
    if (high > viewHigh) {
        return viewHigh - high;
    }
    if (low < viewLow) {
        return viewLow - low;
    }
    return 0.0f;
}

// The shift along one axis that keeps [low, high] covering [viewLow, viewHigh], or resting at
// the start side when it is the shorter one.
float AxisCorrection(float low, float high, float viewLow, float viewHigh, bool startAtHigh) {
    if (high - low <= viewHigh - viewLow) {
        // Short content is pinned to its start: 0..60 in a view of 0..100 shifts up by 40 when the
        // start is the high end, and stays put otherwise.
        return startAtHigh ? viewHigh - high : viewLow - low;
    }
    // Content longer than the view can leave a gap at only one end, so one correction is enough:
    // -150..80 in a view of 0..100 shifts by 20.
    if (high < viewHigh) {
        return viewHigh - high;
    }
    if (low > viewLow) {
        return viewLow - low;
    }
    return 0.0f;
}

}  // namespace

ScrollList::~ScrollList() {
    UiSystem::Instance().Forget(this);
}

void ScrollList::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.Read("content", contentName);
    read.Read("horizontal", horizontal);
    read.Read("vertical", vertical);
    read.Read("wheelStep", wheelStep);
}

RectTransform* ScrollList::Content() const {
    GameObject* content = gameObject()->Find(contentName);
    return content != nullptr ? content->GetComponent<RectTransform>() : nullptr;
}

void ScrollList::ScrollBy(glm::vec2 delta) {
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    content->anchoredPosition += glm::vec2(horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f);
    Clamp();
}

void ScrollList::OnDrag(glm::vec2 canvasDelta) {
    const std::optional<UiSpace> view = UiLayout::SpaceOf(*gameObject());
    // Canvas units become viewport units by dividing by the scale, so the content keeps up with
    // the pointer: 30 canvas units at scale 0.5 are 60 here. A zero scale has no such answer and
    // the drag is ignored.
    if (view && view->scale.x != 0.0f && view->scale.y != 0.0f) {
        ScrollBy(canvasDelta / view->scale);
    }
}

void ScrollList::OnWheel(float notches) {
    const float distance = -notches * wheelStep;
    // A positive notch moves the content down, or right in a list that is only horizontal, towards
    // its start. Vertical wins when both axes are on.
    ScrollBy(vertical ? glm::vec2(0.0f, distance) : glm::vec2(-distance, 0.0f));
}

void ScrollList::BringIntoView(const GameObject& object) {
    const std::optional<UiSpace> view = UiLayout::SpaceOf(*gameObject());
    const std::optional<UiSpace> shown = UiLayout::SpaceOf(object);
    if (!view || !shown || view->scale.x == 0.0f || view->scale.y == 0.0f) {
        return;
    }
    const UiRect bounds = view->CanvasRect();
    const UiRect rect = shown->CanvasRect();
    const glm::vec2 shift(AxisReveal(rect.min.x, rect.Max().x, bounds.min.x, bounds.Max().x),
                          AxisReveal(rect.min.y, rect.Max().y, bounds.min.y, bounds.Max().y));
    // The shift is measured on the canvas, hence the division. Clamp may cut it short when the
    // object lies near an end of the content.
    ScrollBy(shift / view->scale);
}

void ScrollList::Clamp() {
    RectTransform* content = Content();
    const std::optional<UiSpace> view = UiLayout::SpaceOf(*gameObject());
    if (content == nullptr || !view) {
        return;
    }
    // Lay the content out in the viewport's own units, where the viewport's scale is 1.
    const UiSpace viewLocal{glm::vec2(0.0f), glm::vec2(1.0f), view->local};
    // Reads the position ScrollBy has just changed, so the rectangle is the one after the scroll.
    // The content is laid out directly against the viewport, so the layout of an object between
    // the two would not count.
    const UiRect rect = UiLayout::ChildSpace(viewLocal, *content->gameObject()).CanvasRect();
    const UiRect bounds = view->local;
    glm::vec2 shift(0.0f);
    if (horizontal) {
        shift.x = AxisCorrection(rect.min.x, rect.Max().x, bounds.min.x, bounds.Max().x, false);
    }
    if (vertical) {
        shift.y = AxisCorrection(rect.min.y, rect.Max().y, bounds.min.y, bounds.Max().y, true);
    }
    content->anchoredPosition += shift;
}

}  // namespace pawtel
