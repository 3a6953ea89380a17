#include "ui/framework/pad_hints.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/framework/base_window.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/hud_keys.hpp"

namespace pawtel {
namespace {

// The windows name their close "btnClose", or "Close" in the room window, at various depths.
GameObject* FindClose(GameObject& object) {
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (child->Name() == "btnClose" || child->Name() == "Close") {
            return child.get();
        }
        if (GameObject* found = FindClose(*child)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* MakeHint(GameObject& close) {
    GameObject* hint = close.CreateChild(std::string(PadHints::HINT_NAME));
    auto* rect = hint->AddComponent<RectTransform>();
    // Beside the close, toward the window's inside, so it never leaves the screen's edge.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->sizeDelta = {PadHints::HINT_SIZE, PadHints::HINT_SIZE};
    auto* image = hint->AddComponent<Image>();
    image->sprite = std::string(PadHints::B_SPRITE);
    image->raycastTarget = false;
    return hint;
}

}  // namespace

GameObject* PadHints::CloseButtonOf(std::string_view window) {
    BaseWindow* shown = WindowMgr::Instance().GetWindow(window);
    return shown != nullptr ? FindClose(*shown->gameObject()) : nullptr;
}

void PadHints::Show(std::string_view window, bool shown) {
    GameObject* close = CloseButtonOf(window);
    if (close == nullptr) {
        return;
    }
    GameObject* hint = close->Find(HINT_NAME);
    if (hint == nullptr && shown) {
        hint = MakeHint(*close);
    }
    if (hint != nullptr) {
        hint->SetActive(shown);
    }
}

void PadHints::Update(const Input& input) {
    const std::string* top = HudKeys::TopWindow();
    const std::string_view onTop = top != nullptr ? std::string_view(*top) : std::string_view();
    const bool shown = input.LastDevice() == InputDevice::Pad;
    if (onTop == topWindow_ && shown == shown_) {
        return;
    }
    if (shown_ && !topWindow_.empty()) {
        Show(topWindow_, false);
    }
    topWindow_.assign(onTop);
    shown_ = shown;
    // Also when hidden: a window opened again from the pool may still carry an earlier glyph.
    if (!topWindow_.empty()) {
        Show(topWindow_, shown_);
    }
}

}  // namespace pawtel
