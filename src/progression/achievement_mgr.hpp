#pragma once

#include "core/singleton.hpp"

namespace pawtel {

// Per-world achievements and the income multiplier they grant. None can be claimed yet, so the
// multiplier is 0, which a floor never takes over its own 1.0.
class AchievementMgr : public Singleton<AchievementMgr> {
  public:
    void Init() {}
    float GetProfit(int worldId) const;
};

}  // namespace pawtel
