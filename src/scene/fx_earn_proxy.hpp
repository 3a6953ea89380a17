#pragma once

#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "model/model_enums.hpp"

namespace pawtel {

class Animator;
class DogItemView;
class WorldText;

// The floating "+amount" over a dog after a payout; goes back to the pool after two seconds.
// Released once: a text that its dog already released is not returned again when its timer
// would have fired, and the timer is cancelled on release.
class FxEarnProxy : public Component {
  public:
    static constexpr float SHOW_SECONDS = 2.0f;
    void Awake() override;
    void SetData(double gain, DogItemView* dog);
    void ClearData();

    Animator* animEarn = nullptr;
    WorldText* txtEarn = nullptr;
    ItemState State = ItemState::None;
    DogItemView* DogView = nullptr;

  private:
    RoutineId timer_ = 0;
};

}  // namespace pawtel
