#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/image.hpp"

namespace pawtel {

// A pressable control. Its look is put on the Image of the same object: a tint per state and,
// where given, a sprite per state.
//
//   pointer            state      look       click
//   down on it         pressed    pressed    -
//   moves off, stays   pressed    pressed    -
//   up on it           normal     normal     fires
//   up elsewhere       normal     normal     -
//   drag of a list     normal     normal     - (the list takes the pointer)
//   not interactable   disabled   disabled   never (also under a non-interactable group)
//   dimmed             as above   dimmed     as above: it looks unable and still answers a tap
//
// A held button is drawn pressed down, a little smaller, and springs back past its size and
// settles when let go; it is hit at its full size throughout, so a release near its edge still
// counts. The feel is timed on unscaled frame time.
//
// Template fields: "interactable", "normalColor", "pressedColor", "disabledColor" ([r, g, b, a]),
// "normalSprite", "pressedSprite", "disabledSprite".
class Button : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "Button";
    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float PRESS_SECONDS = 0.06f;
    static constexpr float SPRING_SECONDS = 0.4f;

    ~Button() override;
    void Start() override;
    void Configure(const nlohmann::json& fields) override;

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself, active, and under no group that forbids interaction.
    bool IsInteractableInHierarchy() const;
    bool IsPressed() const { return pressed_; }
    // The scale the button is drawn at now: PRESSED_SCALE held, 1 at rest.
    float PressScale() const;
    // A dimmed button shows dimmedSprite (pressed, with the pressed tint) instead of its own.
    void SetDimmed(bool dimmed);
    bool Dimmed() const { return dimmed_; }

    // The pointer input calls these.
    void SetPressed(bool pressed);
    // Calls the listeners of a copy of the list, so a listener may change the list.
    void Click();
    // Told of every click of every button before its listeners run, whatever made the click (the
    // pointer or a script): the click sound. One observer at a time; an empty one removes it.
    static void SetClickObserver(std::function<void()> observer) { clickObserver_ = std::move(observer); }

    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.7f};
    std::string normalSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    std::string dimmedSprite;

  private:
    void ApplyLook();

    bool interactable_ = true;
    bool pressed_ = false;
    // When the button was last pressed or let go (unscaled seconds since start), and the scale it
    // was drawn at then; no spring runs before the first press.
    double pressChangedAt_ = -1.0;
    float pressChangedFrom_ = 1.0f;
    bool dimmed_ = false;
    std::vector<std::function<void()>> listeners_;

    static inline std::function<void()> clickObserver_;
};

}  // namespace pawtel
