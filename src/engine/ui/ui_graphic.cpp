/*
 * Converts a control's canvas-space rectangle and scale into screen pixels for drawing and
 * clipping.
 */
#include "engine/ui/ui_graphic.hpp"

#include "engine/ui/canvas.hpp"

namespace pawtel {

ScissorRect UiDrawState::ScreenRect() const {
    const UiRect rect = space.CanvasRect();
    // Canvas y grows upwards, so the largest y is the top edge on screen.
    const glm::vec2 topLeft = canvas.CanvasToScreen({rect.min.x, rect.Max().y});
    return {topLeft, glm::abs(rect.size) * canvas.ScaleFactor()};
}

glm::vec2 UiDrawState::ScreenCenter() const {
    return canvas.CanvasToScreen(space.CanvasRect().Center());
}

glm::vec2 UiDrawState::PixelScale() const {
    return glm::abs(space.scale) * canvas.ScaleFactor();
}

}  // namespace pawtel
