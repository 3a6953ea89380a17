#pragma once

#include <SDL.h>

#include <glm/glm.hpp>

#include "engine/services/input.hpp"

namespace pawtel {

// Feeds one SDL event into the frame's input. Mouse positions arrive in window points and are
// turned into framebuffer pixels with `pixelsPerPoint` (above 1 on high-DPI screens).
void ApplyInputEvent(const SDL_Event& event, glm::vec2 pixelsPerPoint, Input& input);

}  // namespace pawtel
