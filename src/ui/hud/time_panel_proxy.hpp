#pragma once

#include <array>

#include "core/msg_scope.hpp"
#include "ui/hud/fly_reward_type.hpp"

namespace pawtel {

class GameObject;
class Image;
class Text;

// One timer row of the HUD's left column: the time left of the automatic collection or of the
// speed boost.
class TimeProgressView {
  public:
    TimeProgressView(GameObject* row, FlyRewardType kind);
    // Rewrites the time left and shows the row exactly when it is on.
    void Refresh();

    GameObject* go = nullptr;
    FlyRewardType kind;
    Image* imgIcon = nullptr;
    Text* txtTime = nullptr;
    bool isShow = false;
};

// The timer rows at the top of the HUD's left column ("LeftPanel/TimeProgress"). The rows follow
// AutoCollectOpen and SpeedBoostOpen; their texts are rewritten once a second by the top part.
class TimePanelProxy {
  public:
    static constexpr float refreshTime = 1.0f;
    static constexpr float ROW_SPACING = 8.0f;

    explicit TimePanelProxy(GameObject* panel);

    void SetData();
    void ClearData();
    // Adds the frame time; every refreshTime seconds every row is rewritten.
    void Tick(float seconds);
    void RefreshRows();
    bool IsShown() const;

    void OnAutoCollectOpen(bool open);
    void OnSpeedBoostOpen(bool open);

    GameObject* go = nullptr;
    std::array<TimeProgressView, 2> rows;
    float curTime = 0.0f;
    int activeCount = -1;

  private:
    void SetRow(TimeProgressView& row, bool open);
    void Resize();

    MsgScope msgScope_;
};

}  // namespace pawtel
