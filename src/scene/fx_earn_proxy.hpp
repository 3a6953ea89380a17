#pragma once

#include "engine/scene/component.hpp"
#include "model/model_enums.hpp"

namespace pawtel {

class Animator;
class DogItemView;
class WorldText;

// The floating "+amount" over a dog after a payout; goes back to the pool after two seconds.
// Its countdown is its own per-frame step rather than a routine: a text that its dog already
// released has nothing left to fire, so it cannot be returned twice or clear the text of the dog
// that took it from the pool next. A payout while the text still floats starts it again with the
// new amount, so a dog shows one text at a time and the pool holds at most one per dog.
class FxEarnProxy : public Component {
  public:
    static constexpr float SHOW_SECONDS = 2.0f;
    void Awake() override;
    void Update() override;
    void SetData(double gain, DogItemView* dog);
    void ClearData();

    Animator* animEarn = nullptr;
    WorldText* txtEarn = nullptr;
    ItemState State = ItemState::None;
    DogItemView* DogView = nullptr;

  private:
    void WriteText(double gain);

    float secondsLeft_ = 0.0f;
};

}  // namespace pawtel
