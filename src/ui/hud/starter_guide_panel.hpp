#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "core/msg_scope.hpp"
#include "ui/hud/next_goal.hpp"
#include "ui/hud/starter_guide.hpp"

namespace pawtel {

class Button;
class GameObject;
class RectTransform;
class Text;

// The HUD's part of a new game's first minutes ("Root/Guide"): the bobbing arrow with its caption
// over what the starter guide points at (the collect button, then the first room in the world),
// and the next goal's line while nothing else calls for the player. Each frame only places the
// arrow; texts are written when what they say changes.
class StarterGuidePanel {
  public:
    // The arrow's tip against its centre, and how far and how fast it bobs towards the tip.
    static constexpr glm::vec2 TIP{50.0f, -50.0f};
    static constexpr float BOB_UNITS = 12.0f;
    static constexpr float BOBS_PER_SECOND = 1.5f;

    StarterGuidePanel(GameObject* guide, Button* collect);

    void OnOpen();
    void OnClose();
    void Update(float deltaTime);
    // The pointer on screen this frame.
    StarterGuide::Pointer ShownPointer() const { return shown_; }

    StarterGuide guide;
    GameObject* pointer = nullptr;
    Text* txtCaption = nullptr;
    GameObject* goal = nullptr;
    Text* txtGoal = nullptr;

  private:
    void OnCollect();
    void OnGoalChange() { goalDirty_ = true; }
    void OnLangChange();
    // Where the tip goes, in the canvas: into the collect button's upper left, or onto the middle
    // of the first room; nothing while that is not on screen.
    std::optional<glm::vec2> TipTarget(StarterGuide::Pointer shown) const;
    void ShowPointer(StarterGuide::Pointer shown);
    void PlacePointer(glm::vec2 tip);
    void RefreshGoal(bool pointerShown);

    Button* btnCollect_ = nullptr;
    RectTransform* pointerRect_ = nullptr;
    MsgScope msgScope_;
    StarterGuide::Pointer shown_ = StarterGuide::Pointer::None;
    NextGoal shownGoal_;
    bool goalDirty_ = true;
    float bobClock_ = 0.0f;
};

}  // namespace pawtel
