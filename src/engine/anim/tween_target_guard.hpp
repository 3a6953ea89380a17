#pragma once

#include "engine/scene/component.hpp"

namespace pawtel {

// Put on every object a tween moves: when the object is freed, this tells the tween managers so
// that no tween writes through a dangling pointer. It does no work per frame.
class TweenTargetGuard : public Component {
  public:
    TweenTargetGuard() { SetEnabled(false); }
    ~TweenTargetGuard() override;
    TweenTargetGuard(const TweenTargetGuard&) = delete;
    TweenTargetGuard& operator=(const TweenTargetGuard&) = delete;
};

}  // namespace pawtel
