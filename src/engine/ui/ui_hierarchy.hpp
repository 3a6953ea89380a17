#pragma once

#include <cstddef>

#include "engine/scene/game_object.hpp"

namespace pawtel {

// Sibling order decides what the interface draws on top. Moves the object to that index among
// its siblings (clamped to the last place), keeping its local placement and its parent.
void SetSiblingIndex(GameObject& object, size_t index);
inline void SetAsLastSibling(GameObject& object) {
    SetSiblingIndex(object, static_cast<size_t>(-1));
}
inline void SetAsFirstSibling(GameObject& object) {
    SetSiblingIndex(object, 0);
}

}  // namespace pawtel
