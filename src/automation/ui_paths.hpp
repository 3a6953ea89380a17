#pragma once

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

}  // namespace pawtel
