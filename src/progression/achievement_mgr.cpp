#include "progression/achievement_mgr.hpp"

namespace pawtel {

float AchievementMgr::GetProfit(int) const {
    return 0.0f;
}

}  // namespace pawtel
