#pragma once

#include <glm/glm.hpp>

#include <string_view>

namespace pawtel {

// Plays a pooled particle effect at a place for a while, then returns it to the pool.
class PlayFxProxy {
  public:
    static void PlayFx(std::string_view name, const glm::vec3& position, const glm::vec3& angles,
                       float duration);
};

}  // namespace pawtel
