#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string_view>

#include "scene/item_state_view.hpp"

namespace pawtel {

class AreaBase;
class Animator;
class CutDownProxy;
class DogItemInfo;
class DogPoint;
class FacilityView;
class GameObject;
class PathComponent;

// One dog of a floor. The model alone decides where the dog is in its cycle; the view turns it
// into a place, a heading and an animation:
//
//   model state    | view
//   ---------------|-------------------------------------------------------------------
//   ToPointInPath  | on the path at PathDis, facing along it
//   ToPoint        | from where it left the path toward its seat, by ToPointProgress
//   InPoint        | seated: bar, earnings and animation while on screen, paused off it
//   None           | waiting (restored from a save) at its seat
class DogItemView {
  public:
    static constexpr int SKIN_COUNT = 9;
    static constexpr float BOOST_ANIM_SPEED = 3.0f;
    // A room's DogUIPos places the countdown bar and the earnings above a dog 1/0.6 as tall as
    // ours; scaled by this, they float just over our dogs' heads instead of high above them.
    static constexpr float UI_HEIGHT_SCALE = 0.6f;

    explicit DogItemView(GameObject* itemGO);
    ~DogItemView();
    DogItemView(const DogItemView&) = delete;
    DogItemView& operator=(const DogItemView&) = delete;

    void InitSkin();
    void SetData(DogItemInfo* info, DogPoint* point, PathComponent* path, FacilityView* facility,
                 AreaBase* area);
    void m_Update();
    void InToPoint();
    void SetRunAnimSpeed(const glm::vec3& target);
    void SetRunAnimSpeed(float speed);
    void SetAnim(std::string_view name);
    void SetAnimActive(bool active);
    void RefreshCutDown(float current, float max);
    void SetCutDownPos(float y);
    void ShowEarn(double gain);
    void SendMoney(GameObject* target);
    void RefreshDogPos();
    void ClearData();
    void SwitchSwimmingState(SwimmingPoolState state);
    void SwimmingPoolUpdate();

    GameObject* ItemGO;
    DogItemInfo* itemInfo = nullptr;
    bool CanSendMoney = false;
    bool isInView = false;
    bool isInPoint = false;
    AreaBase* area = nullptr;
    FacilityView* facilityView = nullptr;
    Animator* anim = nullptr;
    PathComponent* path = nullptr;
    DogPoint* dogPoint = nullptr;
    glm::vec3 toPointStartPos{0.0f};
    glm::vec3 pointTargetPos{0.0f};
    GameObject* skinRoot = nullptr;
    std::unique_ptr<CutDownProxy> cutDown;
    SwimmingPoolState SwimmingState = SwimmingPoolState::None;
    bool isInPoolIdle = false;
    float nextMoveTimer = 0.0f;
    float nextMoveTime = 0.0f;
    float poolMoveSpeed = 1.0f;

  private:
    void EnsureCutDown();
    glm::vec3 SeatPosition() const;
    bool released_ = false;
};

}  // namespace pawtel
