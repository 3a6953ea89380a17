/*
 * Lets a script steer and watch advertisements through one "ads" command and one "ads" state
 * entry. The command either changes the desktop ad service directly (its mode, or closing the
 * card) or asks AdManager for a rewarded advertisement, as a button would. The state entry reads
 * both sides and also works when the run has no desktop service.
 */
#include "automation/ads_commands.hpp"

#include <cmath>
#include <string>

#include "ads/ad_manager.hpp"
#include "automation/command_registry.hpp"
#include "automation/reward_ad_refusal.hpp"
#include "automation/state_dump.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "platform/desktop_ad_service.hpp"

namespace pawtel {
namespace {

// Serves as the registered help and as the text of both usage errors, so a new word needs adding
// only here and in the parsing.
constexpr std::string_view USAGE =
    "ads ready | ads unavailable | ads fail | ads simulated | ads instant | "
    "ads close | ads show PLACEMENT";

// Null when the running service is of another type; callers check before using it.
DesktopAdService* DesktopAds() {
    return dynamic_cast<DesktopAdService*>(&Services::GetAdService());
}

// `ready` answers as instant does (loaded, rewarded at once), the plain answer a script wants;
// `fail` is the failing mode. The mode names of --ads are accepted too.
std::optional<AdMode> ModeFor(std::string_view word) {
    if (word == "ready") {
        return AdMode::Instant;
    }
    if (word == "fail") {
        return AdMode::Failing;
    }
    // An empty result ends as the usage error in Ads.
    return AdModeFromName(word);
}

// What a floor panel or a window does with an advertisement button, so that a script can watch
// an advertisement before the windows exist.
CommandResult ShowRewarded(std::string_view placement) {
    // Instance makes the manager if nothing has yet, and the frame order advances it from then on.
    AdManager& ads = AdManager::Instance();
    // Checked before the request, so a refused placement never reaches ShowRewardAD.
    if (const std::optional<CommandResult> refusal = RewardAdRefusal(placement)) {
        return *refusal;
    }
    // The callbacks capture their own copy of the name, since the placement is only a view and
    // they may run after the command has returned.
    const std::string name(placement);
    const bool asked = ads.ShowRewardAD(
        placement, [name] { Log::InfoF("ads: reward for {}", name); },
        [name] { Log::InfoF("ads: {} failed to show", name); });
    // Ok means the request was accepted, not that the reward was given; the outcome shows up in
    // the log.
    return asked ? CommandResult::Ok() : CommandResult::Refused("an advertisement is playing");
}

CommandResult Ads(ScriptContext&, const CommandArgs& args) {
    DesktopAdService* service = DesktopAds();
    if (service == nullptr) {
        return CommandResult::Error("ads: this run has no desktop ad service");
    }
    // "ads show" without a placement has one argument, so it passes this test and is tried as a
    // mode name further down.
    if (args.size() == 2 && args[0] == "show") {
        return ShowRewarded(args[1]);
    }
    if (args.size() != 1) {
        return CommandResult::Error(std::string("usage: ") + std::string(USAGE));
    }
    // Handled before the mode lookup, because "close" is an action and leaves the mode as it is.
    if (args[0] == "close") {
        if (!service->Card().closeAvailable) {
            return CommandResult::Refused("no advertisement can be closed now");
        }
        service->Close();
        return CommandResult::Ok();
    }
    const std::optional<AdMode> mode = ModeFor(args[0]);
    if (!mode) {
        return CommandResult::Error(std::string("usage: ") + std::string(USAGE));
    }
    service->SetMode(*mode);
    return CommandResult::Done();
}

nlohmann::ordered_json AdsState(GameLoop&) {
    nlohmann::ordered_json state;
    const DesktopAdService* service = DesktopAds();
    state["mode"] = service != nullptr ? std::string(AdModeName(service->Mode())) : std::string("none");
    // Exists is asked first so that reading the state does not create the manager; without one,
    // the fields below fall back to null, false and 0.
    const AdManager* ads = AdManager::Exists() ? &AdManager::Instance() : nullptr;
    state["pending"] = ads != nullptr && !ads->AdName().empty() ? nlohmann::ordered_json(ads->AdName())
                                                                : nlohmann::ordered_json(nullptr);
    state["playing"] = ads != nullptr && ads->IsPlayingAD();
    state["rewardCount"] = ads != nullptr ? ads->RewardAdCount() : 0;
    state["interstitialCount"] = ads != nullptr ? ads->InterstitialAdCount() : 0;
    // Read through the general service, so a card is reported even when the mode above is "none".
    const AdCard card = Services::GetAdService().Card();
    if (card.showing) {
        // Seconds are widened to double and rounded to hundredths, so 4.567 is written as 4.57.
        state["card"] = {{"kind", card.kind == AdKind::Rewarded ? "rewarded" : "interstitial"},
                         {"secondsLeft", std::round(static_cast<double>(card.secondsLeft) * 100.0) / 100.0},
                         {"closeAvailable", card.closeAvailable}};
    } else {
        // The key stays present as null, so a script can test it without checking whether it
        // exists.
        state["card"] = nullptr;
    }
    return state;
}

}  // namespace

void RegisterAdsCommands(CommandRegistry& commands, StateDump& state) {
    commands.Add("ads", std::string(USAGE), Ads);
    state.Add("ads", AdsState);
}

}  // namespace pawtel
