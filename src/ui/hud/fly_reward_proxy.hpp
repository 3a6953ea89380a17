#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

#include "core/msg_scope.hpp"
#include "engine/anim/tween.hpp"
#include "ui/hud/fly_reward_type.hpp"

namespace pawtel {

class Button;
class GameObject;

// The bonus that now and then flies onto the HUD and drifts from side to side until tapped or,
// after REWARD_DISAPPEAR_TIME, flies away.
//
//   state       | enters by                     | leaves by
//   ------------|-------------------------------|-----------------------------------------------
//   hidden      | Hide (HideFlyReward)          | ShowFlyReward with income above 0
//   flying in   | ShowFlyReward                 | arrival (2 s): drifting
//   drifting    | arrival, then every 7 s       | tap: hidden, window open; 30 s: flying out
//   flying out  | 30 s since it came            | arrival (2 s): hidden
//
// Points are in the item's own units: UNITS reference units each, around the HUD's centre.
// With no income there is nothing to offer: the item is hidden at once, so that the boost
// manager's next appearance comes on time instead of waiting for a hide that never comes.
class FlyRewardProxy {
  public:
    static constexpr float ANIM_TIME = 4.0f;
    static constexpr float WAIT_TIME = 3.0f;
    static constexpr float Z_POS = 99.0f;
    static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;
    static constexpr float FLY_TIME = 2.0f;
    static constexpr int PATH_POINTS = 5;
    static constexpr float UNITS = 100.0f;
    static constexpr double COIN_SECONDS = 300.0;

    explicit FlyRewardProxy(GameObject* item);
    // The wait between drifts is not tied to the item: it must not outlive the proxy.
    ~FlyRewardProxy() { StopMove(); }
    FlyRewardProxy(const FlyRewardProxy&) = delete;
    FlyRewardProxy& operator=(const FlyRewardProxy&) = delete;

    void OnOpen();
    void OnClose();
    void Update();
    void Hide();
    void OnShowFlyReward();
    void OnRewardClick();

    using Path = std::array<glm::vec3, PATH_POINTS>;

    // The path rule: PATH_POINTS points from start to end with a wobble in y.
    static Path MakePath(glm::vec3 start, glm::vec3 end);
    // A hover point of posList different from repePos, made the new repePos.
    void PickHoverPoint();
    bool IsShown() const;
    // The item's position in its own units.
    glm::vec3 Position() const;

    GameObject* ItemGO = nullptr;
    Button* btnReward = nullptr;
    int dir = 1;
    double startTime = 0.0;
    glm::vec3 spawnPos{4.0f, 0.0f, Z_POS};
    glm::vec3 repePos{2.0f, 3.0f, Z_POS};
    glm::vec3 offsetPos{0.0f, -1.0f, 0.0f};
    std::array<glm::vec3, 3> posList{glm::vec3{2.0f, 3.0f, Z_POS}, glm::vec3{0.0f, 0.0f, 100.0f},
                                     glm::vec3{2.0f, -3.0f, Z_POS}};
    TweenHandle moveTW;
    TweenHandle repeTW;
    TweenHandle coDelay;
    bool isRecycle = false;
    double reward = 0.0;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    std::vector<GameObject*> rewardModelList;

  private:
    void StopMove();
    void Drift();
    void FlyOut();
    void MoveAlong(const Path& points, TweenHandle& handle);
    void PlaceAt(glm::vec3 point);

    MsgScope msgScope_;
};

}  // namespace pawtel
