#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/singleton.hpp"

namespace pawtel {

class Animator;

// Keeps at most one seat-animation bool set per animation controller: setting a new one clears
// the one set before.
class AnimCtrlProxy : public Singleton<AnimCtrlProxy> {
  public:
    void PlayAnim_Bool(Animator* controller, std::string_view name, bool value);
    // A controller going back to the pool starts from no bool set.
    void Forget(const Animator* controller);

  private:
    std::unordered_map<const Animator*, std::string> last_;
};

}  // namespace pawtel
