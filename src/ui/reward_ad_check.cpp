/*
 * Asks the ad manager whether a rewarded advertisement is ready, and shows a translated tip before
 * returning false.
 */
#include "ui/reward_ad_check.hpp"

#include "ads/ad_manager.hpp"
#include "ui/localization.hpp"
#include "ui/msg_tip_window.hpp"

namespace pawtel {

bool RewardAdReadyOrTip() {
    if (AdManager::Instance().IsRewardADReady()) {
        return true;
    }
    MsgTipWindow::ShowTip(Tr("tip.ad_not_ready"));
    return false;
}

}  // namespace pawtel
