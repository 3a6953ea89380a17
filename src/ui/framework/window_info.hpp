#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/framework/focus_order.hpp"

namespace pawtel {

// The display layer a window lives on.
enum class WindowType : int32_t { Normal = 0, Modal = 1, Tips = 2, System = 3 };
// Used for both opening and closing.
enum class OpenAnimType : int32_t {
    None = 0,
    Position = 1,
    Scale = 2,
    Alpha = 3,
    ScaleAndAlpha = 4,
    Custom = 5
};
enum class UIMaskState : int32_t { None = 0, Use = 1 };

CanvasLayer LayerOf(WindowType type);

// The settings every window template carries. Template fields (defaults in brackets):
// "windowType" ["Normal"], "openAnimType" / "closeAnimType" ["None"], "animTime" [0.3],
// "closeOnEmpty" [false], "mask" [false], "defaultPos" / "openPos" [[0, 0, 0]], "group" [0],
// "focusOrder" [[]] (the keyboard's order of the controls, see FocusOrder), "focusDefault" [the
// first of the order], "focusRooms" [[]] (the HUD's room column, lowest stop first).
class WindowInfo : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "WindowInfo";

    void Configure(const nlohmann::json& fields) override;

    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;
    bool closeOnEmpty = false;
    bool mask = false;
    glm::vec3 defaultPos{0.0f};
    glm::vec3 openPos{0.0f};
    int32_t group = 0;
    FocusOrder focusOrder;
    std::string focusDefault;
    FocusOrder focusRooms;

  private:
    void ReadFocusOrder(const nlohmann::json& fields, const char* key, FocusOrder& target);
};

}  // namespace pawtel
