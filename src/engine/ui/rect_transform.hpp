#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

#include "engine/scene/component.hpp"

namespace pawtel {

class Canvas;

// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

// Where a control sits on its canvas: its pivot in canvas units, the scale its own units are
// drawn at, its rectangle in its own units (around the pivot), and how far it is turned about its
// pivot, counter-clockwise in degrees, its parents' turns included.
struct UiSpace {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    UiRect local;
    float rotationDegrees = 0.0f;

    // The rectangle upright: a turned control is drawn turned, but hit and clipped as this
    // rectangle around its pivot.
    UiRect CanvasRect() const { return {origin + local.min * scale, local.size * scale}; }
    // A point of the control's own units on the canvas, turned with the control.
    glm::vec2 ToCanvas(glm::vec2 localPoint) const;
    // The control drawn factor times its size about the centre of its rectangle.
    UiSpace ScaledAboutCentre(float factor) const;
};

// The rectangle of a control relative to its parent's rectangle, in the parent's units:
// the anchors are fractions of the parent (equal anchors pin a point, different ones stretch),
// sizeDelta is added to the span between the anchors, and the pivot is the point of the control
// that anchoredPosition (plus the object's local position, which animations move) places.
// An interface object without a RectTransform fills its parent.
// Template fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" ([x, y]).
class RectTransform : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "RectTransform";

    void Configure(const nlohmann::json& fields) override;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
};

// Layout over the object tree.
class UiLayout {
  public:
    // The space of a child object inside its parent's space: the child turns with its parent,
    // about the parent's pivot, and by its own rotation about z on top.
    static UiSpace ChildSpace(const UiSpace& parent, const GameObject& child);
    // The whole canvas: pivot at its centre.
    static UiSpace CanvasSpace(const Canvas& canvas);
    // The nearest canvas at or above the object, or nullptr.
    static Canvas* CanvasOf(const GameObject& object);
    // The space of any object under a canvas; nothing when it is on none.
    static std::optional<UiSpace> SpaceOf(const GameObject& object);
    // The object's rectangle in window pixels (min is the top-left corner); nothing when it is on
    // no canvas.
    static std::optional<UiRect> ScreenRectOf(const GameObject& object);
};

}  // namespace pawtel
