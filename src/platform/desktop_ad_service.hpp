#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/services/ad_service.hpp"

namespace pawtel {

// How the desktop ad service answers; the names are those of --ads and of the `ads` command.
enum class AdMode { Simulated, Instant, Unavailable, Failing };

std::string_view AdModeName(AdMode mode);
std::optional<AdMode> AdModeFromName(std::string_view name);

// There is no ad network on the desktop, so the game shows its own placeholder advertisement:
//
//   mode        | loaded                          | a show
//   ------------|---------------------------------|---------------------------------------------
//   simulated   | LOAD_SECONDS after start, after | a full-screen card counting down COUNTDOWN_
//               | switching to it and after each  | SECONDS; at zero a rewarded card reports the
//               | show of that kind               | reward and offers its close button; Close()
//               |                                 | reports closed
//   instant     | always                          | rewarded and closed on the next tick, no card
//   unavailable | never                           | fails
//   failing     | always                          | fails
//
// A show that fails (nothing loaded, a card already up, the failing mode) reports "failed to
// show" for a rewarded advertisement and "closed" for an interstitial, which has no failure
// notice. Notices are queued and delivered by the next Tick, never from inside a Show call.
class DesktopAdService : public AdService {
  public:
    static constexpr float LOAD_SECONDS = 3.0f;
    static constexpr float COUNTDOWN_SECONDS = 5.0f;

    explicit DesktopAdService(AdMode mode = AdMode::Simulated);

    // Takes effect for the next question and the next show; a card on screen runs to its end.
    void SetMode(AdMode mode);
    AdMode Mode() const { return mode_; }

    bool IsRewardedLoaded() const override { return IsLoaded(AdKind::Rewarded); }
    bool IsInterstitialLoaded() const override { return IsLoaded(AdKind::Interstitial); }
    void ShowRewarded() override { Show(AdKind::Rewarded); }
    void ShowInterstitial() override { Show(AdKind::Interstitial); }
    void Tick(float seconds) override;
    void Subscribe(AdListener* listener) override { listener_ = listener; }
    void Unsubscribe(AdListener* listener) override;
    AdCard Card() const override { return card_; }
    void Close() override;

  private:
    enum class Notice { InterstitialClosed, RewardedClosed, RewardedEarned, RewardedFailedToShow };

    bool IsLoaded(AdKind kind) const;
    void Show(AdKind kind);
    void Fail(AdKind kind);
    void Deliver(Notice notice);
    static int Slot(AdKind kind) { return kind == AdKind::Rewarded ? 0 : 1; }
    static Notice ClosedNotice(AdKind kind) {
        return kind == AdKind::Rewarded ? Notice::RewardedClosed : Notice::InterstitialClosed;
    }

    AdMode mode_;
    AdListener* listener_ = nullptr;
    float loadLeft_[2] = {LOAD_SECONDS, LOAD_SECONDS};
    AdCard card_;
    std::vector<Notice> queued_;
    std::vector<Notice> delivering_;
};

}  // namespace pawtel
