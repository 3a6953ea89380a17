/*
 * Turns clicks into listener calls and mirrors the button's state onto the Image beside it.
 * Configure, SetInteractable and SetPressed end in ApplyLook, which picks one tint and sprite from
 * the interactable and pressed flags.
 */
#include "engine/ui/button.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_system.hpp"

namespace pawtel {

Button::~Button() {
    // Tells the UI system while this pointer is still valid.
    UiSystem::Instance().Forget(this);
}

void Button::Start() {
    ApplyLook();
}

void Button::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.Read("interactable", interactable_);
    read.Read("normalColor", normalColor);
    read.Read("pressedColor", pressedColor);
    read.Read("disabledColor", disabledColor);
    read.Read("normalSprite", normalSprite);
    read.Read("pressedSprite", pressedSprite);
    read.Read("disabledSprite", disabledSprite);
    ApplyLook();
}

void Button::AddListener(std::function<void()> listener) {
    if (listener) {
        listeners_.push_back(std::move(listener));
    }
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        // Without this, a button disabled while held would look pressed again once enabled.
        pressed_ = false;
    }
    ApplyLook();
}

bool Button::IsInteractableInHierarchy() const {
    if (!interactable_ || !IsEnabled() || !gameObject()->ActiveInHierarchy()) {
        return false;
    }
    // Starts at the button's own object, so a CanvasGroup there counts too; one forbidding group
    // anywhere up the chain is enough.
    for (const GameObject* node = gameObject(); node != nullptr; node = node->Parent()) {
        if (const CanvasGroup* group = node->GetComponent<CanvasGroup>();
            group != nullptr && !group->interactable) {
            return false;
        }
    }
    return true;
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed && interactable_;
    ApplyLook();
}

// No state is tested here; the caller decides whether the button may be clicked.
void Button::Click() {
    if (clickObserver_) {
        clickObserver_();
    }
    // A listener added during the click first runs at the next one, and one removed during it
    // still runs this time.
    const std::vector<std::function<void()>> snapshot = listeners_;
    for (const auto& listener : snapshot) {
        listener();
    }
}

void Button::ApplyLook() {
    Image* image = gameObject()->GetComponent<Image>();
    if (image == nullptr) {
        return;
    }
    // Disabled wins over pressed. An empty state sprite makes Image::ShownSprite fall back to the
    // image's own.
    if (!interactable_) {
        image->lookTint = disabledColor;
        image->lookSprite = disabledSprite;
    } else if (pressed_) {
        image->lookTint = pressedColor;
        image->lookSprite = pressedSprite;
    } else {
        image->lookTint = normalColor;
        image->lookSprite = normalSprite;
    }
}

}  // namespace pawtel
