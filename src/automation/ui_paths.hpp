#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace pawtel {

class GameObject;

// Scripts name controls by window paths that start at the window's name
// ("TopDataWindow/Root/up/BG"), looked up on every interface layer from the top; any other path is
// a path from a scene root.
GameObject* FindUiObject(std::string_view path);
// The path FindUiObject takes back for this object: its window path when it is in a window, else
// its path from the scene root.
std::string UiPathOf(const GameObject& object);

// An object's rectangle in window pixels.
struct ScreenRect {
    glm::vec2 low{0.0f};
    glm::vec2 size{0.0f};
};
// Nothing when the object is on no canvas.
std::optional<ScreenRect> ScreenRectOf(const GameObject& object);

}  // namespace pawtel
