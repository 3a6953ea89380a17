#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pawtel {

// A viewport that scrolls its content child by dragging and by the wheel, and clips it to the
// viewport. The content never leaves a gap: content larger than the viewport stays covering it,
// smaller content rests at the top (vertical) or the left (horizontal).
// Template fields: "content" (child name, default "Content"), "horizontal", "vertical",
// "wheelStep" (units per wheel notch).
class ScrollList : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "ScrollList";

    ~ScrollList() override;
    void Configure(const nlohmann::json& fields) override;
    // Content may change size between frames; keep it within bounds.
    void Update() override { Clamp(); }

    RectTransform* Content() const;
    // Moves the content by a distance in the viewport's units, along the allowed axes, clamped.
    void ScrollBy(glm::vec2 delta);
    // The pointer input calls these: a drag in canvas units, a wheel turn in notches (positive
    // away from the user, which scrolls back towards the start).
    void OnDrag(glm::vec2 canvasDelta);
    void OnWheel(float notches);
    void Clamp();
    // Scrolls the least that shows the whole of an object in the content (as much of it as fits),
    // so a row the keyboard's focus reaches comes into view.
    void BringIntoView(const GameObject& object);

    std::string contentName = "Content";
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 120.0f;
};

}  // namespace pawtel
