#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.hpp"
#include "engine/services/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pawtel {

class Canvas;

// Where a control is drawn this frame: its canvas, its space and the opacity of the groups
// above it.
struct UiDrawState {
    const Canvas& canvas;
    UiSpace space;
    float alpha = 1.0f;

    ScissorRect ScreenRect() const;
    glm::vec2 ScreenCenter() const;
    // Screen pixels per unit of the control.
    glm::vec2 PixelScale() const;
};

// A control that draws something and may catch the pointer.
class UiGraphic : public Component {
  public:
    virtual void Draw(Renderer& renderer, const UiDrawState& state) const = 0;

    glm::vec4 color{1.0f};
    bool raycastTarget = true;
};

}  // namespace pawtel
