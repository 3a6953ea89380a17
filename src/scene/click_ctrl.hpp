#pragma once

#include <glm/glm.hpp>

#include "core/singleton.hpp"

namespace pawtel {

// Tells taps from drags: a press and release on the world less than TAP_THRESHOLD pixels apart is
// a tap, published as ClickScreen with the point of the building's front under it.
class ClickCtrl : public Singleton<ClickCtrl> {
  public:
    static constexpr float TAP_THRESHOLD = 20.0f;

    void Update();
    void MouseDown(glm::vec2 screen);
    void MouseUp(glm::vec2 screen);

    bool canClick = false;
    glm::vec3 downPos{0.0f};
    glm::vec3 upPos{0.0f};
};

}  // namespace pawtel
