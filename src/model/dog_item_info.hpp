#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/model_enums.hpp"

namespace pawtel {

class FloorInfo;

// One dog of a floor. Its cycle:
//
//   state          | per frame                                   | leaves for
//   ---------------|---------------------------------------------|---------------------------
//   ToPointInPath  | walks the path at (target - walked)/5,      | ToPoint at the target
//                  | clamped to 3..12 units/s                    |
//   ToPoint        | steps onto its facility, 0.2 of it per s    | InPoint at 1
//   InPoint        | produces; each ProductTime of sped-up time  | stays for good
//                  | credits the floor's gain once               |
//   None           | nothing                                     | InPoint, 0-3 s after a restore
//
// The state name is stored on every change, so a dog that reached its facility reappears there
// after a restart; walking is stored as "None" and the dog walks in again.
class DogItemInfo {
  public:
    static constexpr float PATH_SPEED = 3.0f;
    static constexpr float POINT_SPEED = 0.2f;
    static constexpr float MIN_PATH_SPEED = 3.0f;
    static constexpr float MAX_PATH_SPEED = 12.0f;
    static constexpr float MAX_RESTORE_DELAY = 3.0f;

    explicit DogItemInfo(int index);

    // Attaches the dog and restores its stored state.
    void SetData(FloorInfo* floor);
    void m_Update(float speedMul);
    // One frame of a floor's dogs: each steps as m_Update does, in one loop that needs no call
    // per dog.
    static void UpdateEach(std::vector<DogItemInfo>& dogs, float speedMul);
    void SwitchState(DogState state);
    void ToPointInPath();
    void ToPoint();
    void InPoint(float speedMul);
    void ClearData();
    // What the dog earned since the view last showed it; taking it clears it.
    double TakeGain() { return std::exchange(gain_, 0.0); }
    void ClearGain() { gain_ = 0.0; }
    // The dog already sat at its facility once (or came back seated): it sits down at once.
    bool IsStartInPoint() const { return isStartInPoint_; }
    void MarkSeated() { isStartInPoint_ = true; }

    DogState State = DogState::None;
    float PathDis = 0.0f;
    float PathTargetDis = 0.0f;
    float ToPointProgress = 0.0f;
    float Progress = 0.0f;
    float MaxProgress = 0.0f;

    int Index() const { return index_; }

  private:
    DogState ReadStoredState() const;

    FloorInfo* floorInfo_ = nullptr;
    bool isStartInPoint_ = false;
    double gain_ = 0.0;
    // Built once when the dog joins its floor: its state is stored on every step of its walk in.
    std::string saveKey_;
    int index_;
    float pathSpeed_ = PATH_SPEED;
    float pointSpeed_ = POINT_SPEED;
    // A delayed restore holds only a weak view of this, so it does nothing once the dog is gone.
    std::shared_ptr<char> lifeToken_ = std::make_shared<char>();
};

}  // namespace pawtel
