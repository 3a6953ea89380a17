#pragma once

#include <string>
#include <string_view>

#include "engine/services/input.hpp"

namespace pawtel {

class GameObject;

// The controller's button hints follow the device used last: while it is the controller, the close
// button of the window on top carries the B button's glyph (B closes it); after the mouse or the
// keys, no glyph shows. One window carries the glyph at a time, found again by its name, so a
// window closed and pooled is never reached through a stale pointer.
class PadHints {
  public:
    static constexpr std::string_view HINT_NAME = "padHint";
    static constexpr std::string_view B_SPRITE = "ui/pad_b";
    // Reference units, the glyph's side.
    static constexpr float HINT_SIZE = 52.0f;

    // Once a frame, after the frame's input has been taken.
    static void Update(const Input& input);
    static void ResetForTest() {
        topWindow_.clear();
        shown_ = false;
    }

  private:
    static GameObject* CloseButtonOf(std::string_view window);
    static void Show(std::string_view window, bool shown);

    // The top window and whether its close shows the glyph, as last made so.
    static inline std::string topWindow_;
    static inline bool shown_ = false;
};

}  // namespace pawtel
