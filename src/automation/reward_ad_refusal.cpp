/*
 * Asks the ad manager whether a rewarded advertisement is loaded and then whether the placement's
 * cap still runs, and words the first obstacle as a refusal.
 */
#include "automation/reward_ad_refusal.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "ads/ad_manager.hpp"

namespace pawtel {

std::optional<CommandResult> RewardAdRefusal(std::string_view placement) {
    const AdManager& ads = AdManager::Instance();
    if (!ads.IsRewardADReady()) {
        return CommandResult::Refused(std::string(AdManager::AD_NOT_READY_TIP));
    }
    if (const double wait = ads.RewardAllowedIn(placement); wait > 0.0) {
        // Rounded up, so a wait of 0.2 s reads as 1 s and not as 0.
        return CommandResult::Refused(fmt::format("the {} advertisement is capped; the next one in {:.0f} s",
                                                  placement, std::ceil(wait)));
    }
    return std::nullopt;
}

}  // namespace pawtel
