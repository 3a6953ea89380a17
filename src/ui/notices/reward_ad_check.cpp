#include "ui/notices/reward_ad_check.hpp"

#include <cmath>
#include <cstdint>

#include "ads/ad_manager.hpp"
#include "ui/hud/stats_window.hpp"
#include "ui/notices/msg_tip_window.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

bool RewardAdReadyOrTip(std::string_view placement) {
    AdManager& ads = AdManager::Instance();
    if (!ads.IsRewardADReady()) {
        MsgTipWindow::ShowTip(Tr("tip.ad_not_ready"));
        return false;
    }
    const double wait = ads.RewardAllowedIn(placement);
    if (wait > 0.0) {
        // Whole minutes, rounded up: "in 0 min" would promise one that is not there yet.
        const auto minutes = static_cast<int64_t>(std::ceil(wait / 60.0));
        MsgTipWindow::ShowTip(
            Localization::Instance().Format("tip.ad_capped", {StatsWindow::MinutesText(minutes * 60)}));
        return false;
    }
    return true;
}

}  // namespace pawtel
