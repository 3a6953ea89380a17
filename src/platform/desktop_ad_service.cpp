/*
 * Plays the part of an ad network with two load timers, one card and a queue of notices. Show and
 * Close only queue what happened; Tick advances the timers and the card, then hands the queue to
 * the listener. Without regular Ticks nothing loads in simulated mode, no countdown ends and no
 * notice arrives.
 */
#include "platform/desktop_ad_service.hpp"

#include <array>
#include <utility>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

constexpr std::array<std::pair<AdMode, std::string_view>, 4> MODE_NAMES{{
    {AdMode::Simulated, "simulated"},
    {AdMode::Instant, "instant"},
    {AdMode::Unavailable, "unavailable"},
    {AdMode::Failing, "failing"},
}};

std::string_view KindName(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

std::string_view AdModeName(AdMode mode) {
    for (const auto& [value, name] : MODE_NAMES) {
        if (value == mode) {
            return name;
        }
    }
    return "simulated";
}

// The match is exact, including case; an unknown name gives nullopt, so the caller decides what to
// do with it.
std::optional<AdMode> AdModeFromName(std::string_view name) {
    for (const auto& [value, modeName] : MODE_NAMES) {
        if (modeName == name) {
            return value;
        }
    }
    return std::nullopt;
}

DesktopAdService::DesktopAdService(AdMode mode) : mode_(mode) {}

void DesktopAdService::SetMode(AdMode mode) {
    // Only a real switch restarts loading; choosing simulated again leaves the running timers
    // alone.
    if (mode == AdMode::Simulated && mode_ != AdMode::Simulated) {
        loadLeft_[0] = LOAD_SECONDS;
        loadLeft_[1] = LOAD_SECONDS;
    }
    mode_ = mode;
    Log::InfoF("DesktopAdService: mode {}", AdModeName(mode));
}

bool DesktopAdService::IsLoaded(AdKind kind) const {
    switch (mode_) {
        case AdMode::Simulated:
            return loadLeft_[Slot(kind)] <= 0.0f;
        case AdMode::Instant:
        case AdMode::Failing:
            return true;
        case AdMode::Unavailable:
            return false;
    }
    return false;
}

void DesktopAdService::Show(AdKind kind) {
    // A card still up blocks a new show in every mode, including instant, since a card outlives a
    // mode switch.
    if (mode_ == AdMode::Failing || card_.showing || !IsLoaded(kind)) {
        Fail(kind);
        return;
    }
    Log::InfoF("DesktopAdService: showing a {} advertisement", KindName(kind));
    if (mode_ == AdMode::Instant) {
        if (kind == AdKind::Rewarded) {
            // Earned goes in before closed, the same order a simulated card gives.
            queued_.push_back(Notice::RewardedEarned);
        }
        queued_.push_back(ClosedNotice(kind));
        return;
    }
    // The next load starts with the show, not the close: its 3 seconds run out before the 5-second
    // countdown does. The other kind keeps its own timer.
    loadLeft_[Slot(kind)] = LOAD_SECONDS;
    card_ = AdCard{true, kind, COUNTDOWN_SECONDS, false};
}

void DesktopAdService::Fail(AdKind kind) {
    Log::InfoF("DesktopAdService: the {} advertisement failed to show", KindName(kind));
    queued_.push_back(kind == AdKind::Rewarded ? Notice::RewardedFailedToShow : Notice::InterstitialClosed);
}

void DesktopAdService::Tick(float seconds) {
    for (float& left : loadLeft_) {
        // Stops once at or below 0. A step can overshoot, 0.25 less 0.5 leaving -0.25, which is
        // why IsLoaded tests for <= 0.
        if (left > 0.0f) {
            left -= seconds;
        }
    }
    // closeAvailable ends the countdown for good, so the reward is queued once per card. It is
    // queued before the swap below and so goes out in this same tick.
    if (card_.showing && !card_.closeAvailable) {
        card_.secondsLeft -= seconds;
        if (card_.secondsLeft <= 0.0f) {
            card_.secondsLeft = 0.0f;
            card_.closeAvailable = true;
            if (card_.kind == AdKind::Rewarded) {
                queued_.push_back(Notice::RewardedEarned);
            }
        }
    }
    // A listener may show the next advertisement while notices are delivered; its notices wait
    // for the next tick.
    std::swap(queued_, delivering_);
    for (Notice notice : delivering_) {
        Deliver(notice);
    }
    // Must be empty before the next swap, or notices already delivered would return to the queue
    // and go out again.
    delivering_.clear();
}

void DesktopAdService::Close() {
    if (!card_.showing || !card_.closeAvailable) {
        return;
    }
    // Uses the card's kind, so it has to run before the card is reset.
    queued_.push_back(ClosedNotice(card_.kind));
    card_ = AdCard{};
}

void DesktopAdService::Unsubscribe(AdListener* listener) {
    // A listener that has already been replaced cannot remove its successor.
    if (listener_ == listener) {
        listener_ = nullptr;
    }
}

void DesktopAdService::Deliver(Notice notice) {
    // With nobody subscribed the notice is dropped, not kept for a later listener. Checked for
    // each notice, because a listener may unsubscribe while a batch is being delivered.
    if (listener_ == nullptr) {
        return;
    }
    switch (notice) {
        case Notice::InterstitialClosed:
            listener_->OnInterstitialClosed();
            return;
        case Notice::RewardedClosed:
            listener_->OnRewardedClosed();
            return;
        case Notice::RewardedEarned:
            listener_->OnRewardedEarned();
            return;
        case Notice::RewardedFailedToShow:
            listener_->OnRewardedFailedToShow();
            return;
    }
}

}  // namespace pawtel
