/*
 * Places interface objects by walking the object tree from a canvas down, turning anchors, pivot,
 * position, scale and rotation into a UiSpace at each level. SpaceOf climbs to the nearest canvas
 * and applies ChildSpace on the way back, and ScreenRectOf turns the result into window pixels.
 * Spaces are recomputed on each call, so they follow the current transforms.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/ui/canvas.hpp"

namespace pawtel {

namespace {

// The turn about z of an interface object, which turns only in the plane of the screen.
float ZDegrees(const glm::quat& rotation) {
    if (rotation.z == 0.0f) {
        return 0.0f;
    }
    // A turn about z stores the sine and cosine of half the angle, hence the doubling: at 90
    // degrees z and w are equal, atan2 gives 45, and the result is 90.
    return glm::degrees(2.0f * std::atan2(rotation.z, rotation.w));
}

}  // namespace

glm::vec2 UiSpace::ToCanvas(glm::vec2 localPoint) const {
    const glm::vec2 scaled = localPoint * scale;
    if (rotationDegrees == 0.0f) {
        return origin + scaled;
    }
    const float radians = glm::radians(rotationDegrees);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return origin + glm::vec2(scaled.x * cosine - scaled.y * sine, scaled.x * sine + scaled.y * cosine);
}

UiSpace UiSpace::ScaledAboutCentre(float factor) const {
    const glm::vec2 centre = local.Center();
    UiSpace scaled = *this;
    scaled.scale = scale * factor;
    // scaled still has the old origin here, so the bracket is the centre's offset from the pivot
    // at the new scale. With origin 10, scale 1 and local 0..100, the centre lies at 60; at factor
    // 0.9 the offset is 45 and the origin moves to 15, which keeps the centre at 60.
    scaled.origin = ToCanvas(centre) - (scaled.ToCanvas(centre) - origin);
    return scaled;
}

void RectTransform::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.Read("anchorMin", anchorMin);
    read.Read("anchorMax", anchorMax);
    read.Read("pivot", pivot);
    read.Read("anchoredPosition", anchoredPosition);
    read.Read("sizeDelta", sizeDelta);
}

UiSpace UiLayout::ChildSpace(const UiSpace& parent, const GameObject& child) {
    static const RectTransform FILL_PARENT = [] {
        RectTransform fill;
        fill.anchorMin = glm::vec2(0.0f);
        fill.anchorMax = glm::vec2(1.0f);
        fill.sizeDelta = glm::vec2(0.0f);
        return fill;
    }();
    const RectTransform* rect = child.GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &FILL_PARENT;
    }
    const glm::vec2 anchorLow = parent.local.min + rect->anchorMin * parent.local.size;
    const glm::vec2 anchorHigh = parent.local.min + rect->anchorMax * parent.local.size;
    // Stretched across a 400-unit parent (anchors 0 and 1), a sizeDelta of -40 gives 360. With
    // equal anchors the span is zero and sizeDelta is the whole size.
    const glm::vec2 size = anchorHigh - anchorLow + rect->sizeDelta;
    const glm::vec2 offset(child.transform.LocalPosition());
    const glm::vec2 pivotPoint =
        anchorLow + (anchorHigh - anchorLow) * rect->pivot + rect->anchoredPosition + offset;

    UiSpace space;
    space.origin = parent.ToCanvas(pivotPoint);
    space.scale = parent.scale * glm::vec2(child.transform.LocalScale());
    // The rectangle is stored relative to the pivot, so a pivot of 0.5 puts its lower-left corner
    // at minus half the size.
    space.local = {-size * rect->pivot, size};
    space.rotationDegrees = parent.rotationDegrees + ZDegrees(child.transform.LocalRotation());
    return space;
}

UiSpace UiLayout::CanvasSpace(const Canvas& canvas) {
    const glm::vec2 size = canvas.Size();
    return {size * 0.5f, glm::vec2(1.0f), {-size * 0.5f, size}};
}

Canvas* UiLayout::CanvasOf(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        if (Canvas* canvas = node->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

std::optional<UiSpace> UiLayout::SpaceOf(const GameObject& object) {
    // An object with its own canvas starts from the whole screen, whatever its parents' layout, so
    // the climb ends here.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return CanvasSpace(*canvas);
    }
    if (object.Parent() == nullptr) {
        return std::nullopt;
    }
    const std::optional<UiSpace> parent = SpaceOf(*object.Parent());
    if (!parent) {
        return std::nullopt;
    }
    return ChildSpace(*parent, object);
}

std::optional<UiRect> UiLayout::ScreenRectOf(const GameObject& object) {
    const Canvas* canvas = CanvasOf(object);
    const std::optional<UiSpace> space = SpaceOf(object);
    if (canvas == nullptr || !space) {
        return std::nullopt;
    }
    const UiRect rect = space->CanvasRect();
    const glm::vec2 a = canvas->CanvasToScreen(rect.min);
    const glm::vec2 b = canvas->CanvasToScreen(rect.Max());
    // The y axis flips between canvas and window, so the corners must be sorted again. At scale 1
    // on a 1920-high screen, canvas y 0..50 becomes 1920 and 1870, giving min 1870 and height 50.
    return UiRect{glm::min(a, b), glm::abs(b - a)};
}

}  // namespace pawtel
