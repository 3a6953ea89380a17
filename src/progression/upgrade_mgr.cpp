#include "progression/upgrade_mgr.hpp"

namespace pawtel {

float UpgradeMgr::GetProfit(ProfitType) const {
    return 0.0f;
}

}  // namespace pawtel
