/*
 * Runs a button's state, its look and its press animation. Each state change ends in ApplyLook,
 * which copies the matching tint and sprite to the Image on the same game object. The animation
 * stores only when and from what size it began, and PressScale works out the current size from the
 * frame clock when asked. Click does not check whether the button may be used;
 * IsInteractableInHierarchy answers that.
 */
#include "engine/ui/button.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_system.hpp"

namespace pawtel {

Button::~Button() {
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
    // Calling an empty std::function throws, so one is dropped here instead of failing in Click.
    if (listener) {
        listeners_.push_back(std::move(listener));
    }
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        pressed_ = false;
        // A negative time means no animation, so a button disabled in mid-press returns to full
        // size at once.
        pressChangedAt_ = -1.0;
    }
    ApplyLook();
}

void Button::SetDimmed(bool dimmed) {
    if (dimmed != dimmed_) {
        dimmed_ = dimmed;
        ApplyLook();
    }
}

bool Button::IsInteractableInHierarchy() const {
    if (!interactable_ || !IsEnabled() || !gameObject()->ActiveInHierarchy()) {
        return false;
    }
    // Starts at the button's own object, so a group there counts too; a single non-interactable
    // group on the way to the root is enough to block it.
    for (const GameObject* node = gameObject(); node != nullptr; node = node->Parent()) {
        if (const CanvasGroup* group = node->GetComponent<CanvasGroup>();
            group != nullptr && !group->interactable) {
            return false;
        }
    }
    return true;
}

void Button::SetPressed(bool pressed) {
    // Pressing a disabled button counts as a release.
    const bool next = pressed && interactable_;
    if (next != pressed_) {
        // Must be read before the time and the pressed flag change, as PressScale depends on both.
        // A release halfway through a press then springs from the size shown, without a jump.
        pressChangedFrom_ = PressScale();
        pressChangedAt_ = Time::SinceStart();
    }
    pressed_ = next;
    ApplyLook();
}

float Button::PressScale() const {
    if (pressChangedAt_ < 0.0) {
        return 1.0f;
    }
    const float since = static_cast<float>(Time::SinceStart() - pressChangedAt_);
    if (pressed_) {
        const float t = std::clamp(since / PRESS_SECONDS, 0.0f, 1.0f);
        // Eases out: halfway through the time, 0.5 * 1.5 = 0.75 of the way is done.
        return pressChangedFrom_ + (PRESSED_SCALE - pressChangedFrom_) * t * (2.0f - t);
    }
    if (since >= SPRING_SECONDS) {
        return 1.0f;
    }
    // A damped spring: back to full size in a quarter of a swing, past it by a few hundredths,
    // and settled once the swing has died down.
    constexpr float SWING_PER_SECOND = 2.0f * glm::pi<float>() / 0.24f;
    constexpr float DAMPING_PER_SECOND = 9.0f;
    // Starts at the stored size, as the cosine is 1 at time zero. From 0.9 it crosses 1 at 0.06 s
    // and peaks near 1.034 at 0.12 s.
    return 1.0f - (1.0f - pressChangedFrom_) * std::exp(-DAMPING_PER_SECOND * since) *
                      std::cos(SWING_PER_SECOND * since);
}

void Button::Click() {
    if (clickObserver_) {
        clickObserver_();
    }
    // Iterates over a copy, so a listener may add another without upsetting the loop; the new one
    // first runs on the next click.
    const std::vector<std::function<void()>> snapshot = listeners_;
    for (const auto& listener : snapshot) {
        listener();
    }
}

// Disabled wins over pressed, and pressed over dimmed, except that a dimmed button keeps its
// dimmed sprite under the pressed tint.
void Button::ApplyLook() {
    Image* image = gameObject()->GetComponent<Image>();
    if (image == nullptr) {
        return;
    }
    if (!interactable_) {
        image->lookTint = disabledColor;
        image->lookSprite = disabledSprite;
    } else if (pressed_) {
        image->lookTint = pressedColor;
        image->lookSprite = dimmed_ ? dimmedSprite : pressedSprite;
    } else if (dimmed_) {
        image->lookTint = normalColor;
        image->lookSprite = dimmedSprite;
    } else {
        image->lookTint = normalColor;
        image->lookSprite = normalSprite;
    }
}

}  // namespace pawtel
