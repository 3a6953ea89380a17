#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.hpp"
#include "engine/routines/routine.hpp"
#include "model/model_enums.hpp"
#include "refdata/ref_enums.hpp"
#include "scene/floor_earn_text.hpp"
#include "scene/floor_label.hpp"
#include "scene/world_bounds.hpp"

namespace pawtel {

class AreaBase;
class Animator;
class FactoryView;
class FloorInfo;
class GameObject;
class ParticleEmitter;
class SpriteRenderer;
class WorldText;

// One floor (room) of a factory on screen: the locked shell with its unlock sign, or the open room
// with one facility per reached step, each in the variant of the current level step. Parked
// (ClearData) and reused for another floor of the same animal type.
//
//   floor state      | Lock | Unlock | unlock sign
//   -----------------|------|--------|------------
//   Lock             | on   | off    | off
//   CanUnlock        | on   | off    | price
//   WaitCutDown      | on   | off    | time left
//   CompleteCutDown  | on   | off    | ready
//   Unlock           | off  | on     | off
class FloorView {
  public:
    // A room's wall rises this far above its floor strip.
    static constexpr float ROOM_HEIGHT = 4.4f;

    FloorView(GameObject* itemGO, FactoryType animalType);
    virtual ~FloorView();
    FloorView(const FloorView&) = delete;
    FloorView& operator=(const FloorView&) = delete;

    void InitRange();
    void SetData(FloorInfo* floorInfo, FactoryView* factoryView);
    void ClearData();
    void Update();
    virtual void Refresh(bool needScaleAnim);
    void ShowStepModel(bool needScaleAnim);
    // The looks of the level step on show grow and settle back, all of the floor's at once.
    void PulseLevel();
    static GameObject* LevelRootOf(const GameObject& slot);
    void RefreshUI();
    void RefreshUnlock();
    void RefreshProductView();
    void SuccessFloor();
    void FloorUpgrade();
    void CheckClick(const glm::vec3& position);
    bool CheckClickThisArea(const glm::vec3& position) const;
    // Where a tap opens the room: the union of its floor pieces, up to the top of its wall.
    std::optional<WorldBounds> ClickArea() const;
    // Flies the camera to the room and opens its window, as a tap on it does; false when the
    // room is not open.
    bool OpenWindow();
    void SendMoney(GameObject* target);
    void TrySendMoney(const std::function<void()>* callback);
    void CollectCoin();
    void RefreshDogPos();
    void CheckSignShow();
    // A dog's payout, shown with the floor's others in one floating text.
    void ShowEarn(double gain, glm::vec3 dogTextPosition);
    GameObject* GetCameraPos() const { return cameraPos; }
    const FloorLabel& Label() const { return label_; }
    const FloorEarnText& EarnText() const { return earnText_; }

    GameObject* ItemGO;
    FactoryType AnimalType;
    FloorInfo* floorInfo = nullptr;
    ItemState State = ItemState::None;
    FactoryView* factoryView = nullptr;
    GameObject* signGO = nullptr;
    GameObject* lockGO = nullptr;
    GameObject* unlockGO = nullptr;
    GameObject* animal = nullptr;
    Animator* animAnimal = nullptr;
    std::unique_ptr<AreaBase> area;
    GameObject* cameraPos = nullptr;
    ParticleEmitter* upgradeFX = nullptr;
    RoutineId sendRoutine = 0;
    std::vector<GameObject*> stepModelList;
    std::vector<const SpriteRenderer*> rangeList;

  private:
    float RoomTop() const;
    void CreateAnimal();
    void InitArea();
    void StopRoutines();
    // The floor panel's sign text: the price, the countdown or "ready" (refreshed once a second).
    void RefreshSignText();

    FloorEarnText earnText_;
    FloorLabel label_;
    GameObject* signRoot_ = nullptr;
    WorldText* signText_ = nullptr;
    RoutineId refreshRoutine_ = 0;
    int64_t shownSeconds_ = -1;
    // The facility step on show; a new one grows in. -1 until the floor is first shown.
    int shownStep_ = -1;
    // The level step whose look is on show, -1 until the floor is first shown, and its pulse.
    int shownLevelStep_ = -1;
    bool levelPulseDue_ = false;
    TweenHandle levelPulse_;
    FloorState shownState_ = FloorState::Unlock;
};

}  // namespace pawtel
