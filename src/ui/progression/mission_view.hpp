#pragma once

#include <functional>

#include "engine/anim/tween.hpp"
#include "engine/scene/game_object.hpp"

namespace pawtel {

class Button;
class Image;
class MissionInfo;
class Text;

// One mission slot in the mission window: what to do, the diamonds it pays, the progress bar
// and the claim button. A claimed slot slides out to the right; its new mission slides in from
// the left.
class MissionView {
  public:
    static constexpr float SLIDE_DISTANCE = 750.0f;
    static constexpr float SLIDE_SECONDS = 0.5f;

    explicit MissionView(GameObject* row);

    // Fills the item; slideIn brings the background in from the left, else it is put at rest.
    void SetData(MissionInfo* info, bool slideIn);
    void OnClaimClick();
    // The claimed slot slides out, then done runs; other slots do nothing.
    void OnMissionComplete(int slot, std::function<void()> done);
    bool IsAnimating() const;
    void StopAnim();

    GameObject* go;
    MissionInfo* missionInfo = nullptr;
    GameObject* bg = nullptr;
    Text* txtDesc = nullptr;
    Text* txtReward = nullptr;
    Image* imgFill = nullptr;
    Text* txtProgress = nullptr;
    // Slides in over the bar once the mission is done.
    GameObject* txtDone = nullptr;
    Button* btnClaim = nullptr;
    GameObject* disabled = nullptr;

  private:
    void Slide(float from, float to, std::function<void()> done);
    // Places the sliding background at x, where it stands still.
    void SlideTo(float x);

    TweenHandle slide_;
};

}  // namespace pawtel
