#include "platform/desktop_ad_service.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pawtel {
namespace {

// Keeps the notices in order of arrival, so a test can check the sequence and that none came
// twice.
class RecordingListener : public AdListener {
  public:
    void OnInterstitialClosed() override { notices.push_back("interstitial closed"); }
    void OnRewardedClosed() override { notices.push_back("rewarded closed"); }
    void OnRewardedEarned() override { notices.push_back("rewarded earned"); }
    void OnRewardedFailedToShow() override { notices.push_back("rewarded failed"); }
    std::vector<std::string> notices;
};

using Notices = std::vector<std::string>;

struct ModeCase {
    AdMode mode;
    AdKind kind;
    bool loaded;
    Notices notices;
};

TEST(DesktopAdService, InstantUnavailableAndFailingAnswerOnTheNextTick) {
    // An interstitial ends with "closed" in all three modes, so a caller waiting for it can go on.
    // A rewarded ad that cannot be shown reports a failure instead. Failing differs from
    // Unavailable in claiming to be loaded first.
    const std::vector<ModeCase> cases = {
        {AdMode::Instant, AdKind::Rewarded, true, {"rewarded earned", "rewarded closed"}},
        {AdMode::Instant, AdKind::Interstitial, true, {"interstitial closed"}},
        {AdMode::Unavailable, AdKind::Rewarded, false, {"rewarded failed"}},
        {AdMode::Unavailable, AdKind::Interstitial, false, {"interstitial closed"}},
        {AdMode::Failing, AdKind::Rewarded, true, {"rewarded failed"}},
        {AdMode::Failing, AdKind::Interstitial, true, {"interstitial closed"}},
    };
    for (const ModeCase& c : cases) {
        // Adds the mode and kind to a failure message, since all cases share the same checks.
        SCOPED_TRACE(::testing::Message()
                     << AdModeName(c.mode) << (c.kind == AdKind::Rewarded ? " rewarded" : ""));
        DesktopAdService service(c.mode);
        RecordingListener listener;
        service.Subscribe(&listener);
        const bool rewarded = c.kind == AdKind::Rewarded;
        EXPECT_EQ(rewarded ? service.IsRewardedLoaded() : service.IsInterstitialLoaded(), c.loaded);
        rewarded ? service.ShowRewarded() : service.ShowInterstitial();
        // No notice may come from inside the show call. The tick below passes no time at all and
        // is still enough to deliver them.
        EXPECT_TRUE(listener.notices.empty());
        EXPECT_FALSE(service.Card().showing);
        service.Tick(0.0f);
        EXPECT_EQ(listener.notices, c.notices);
    }
}

TEST(DesktopAdService, SimulatedLoadsThenShowsACardWithACountdownAndAClose) {
    DesktopAdService service(AdMode::Simulated);
    RecordingListener listener;
    service.Subscribe(&listener);
    EXPECT_FALSE(service.IsRewardedLoaded());
    // Loading needs ticks to pass, so the ad is not ready right after construction.
    service.Tick(DesktopAdService::LOAD_SECONDS);
    ASSERT_TRUE(service.IsRewardedLoaded());

    service.ShowRewarded();
    service.Tick(1.0f);
    AdCard card = service.Card();
    EXPECT_TRUE(card.showing);
    EXPECT_EQ(card.kind, AdKind::Rewarded);
    EXPECT_FLOAT_EQ(card.secondsLeft, DesktopAdService::COUNTDOWN_SECONDS - 1.0f);
    EXPECT_FALSE(card.closeAvailable);
    EXPECT_FALSE(service.IsRewardedLoaded()) << "the next one loads while this one shows";
    // The countdown has only run for one second, so this close is ignored. It is not remembered
    // either: the card stays up after the countdown ends.
    service.Close();
    service.Tick(0.0f);
    EXPECT_TRUE(service.Card().showing) << "no close before the countdown ends";

    service.Tick(DesktopAdService::COUNTDOWN_SECONDS);
    EXPECT_TRUE(service.Card().closeAvailable);
    // The reward comes when the countdown ends, before the player closes the card.
    EXPECT_EQ(listener.notices, Notices{"rewarded earned"});
    service.Tick(10.0f);
    EXPECT_EQ(listener.notices, Notices{"rewarded earned"}) << "the reward is reported once";

    service.Close();
    // The card goes at once, but the closed notice waits for the next tick.
    EXPECT_FALSE(service.Card().showing);
    service.Tick(0.0f);
    EXPECT_EQ(listener.notices, (Notices{"rewarded earned", "rewarded closed"}));
    EXPECT_TRUE(service.IsRewardedLoaded());
}

TEST(DesktopAdService, ASecondShowWhileACardIsUpFailsAndTheCardStays) {
    DesktopAdService service(AdMode::Simulated);
    RecordingListener listener;
    service.Subscribe(&listener);
    service.Tick(DesktopAdService::LOAD_SECONDS);
    service.ShowInterstitial();
    // The interstitial card is still up, so this call fails and does not replace it or wait for
    // its turn.
    service.ShowRewarded();
    service.Tick(DesktopAdService::COUNTDOWN_SECONDS);
    EXPECT_EQ(listener.notices, Notices{"rewarded failed"}) << "an interstitial card gives no reward";
    EXPECT_EQ(service.Card().kind, AdKind::Interstitial);
    service.Close();
    service.Tick(0.0f);
    EXPECT_EQ(listener.notices, (Notices{"rewarded failed", "interstitial closed"}));
}

TEST(DesktopAdService, SwitchingToSimulatedLoadsAgainAndUnsubscribingStopsNotices) {
    DesktopAdService service(AdMode::Instant);
    RecordingListener listener;
    service.Subscribe(&listener);
    service.SetMode(AdMode::Simulated);
    // Instant mode has an ad ready at once. The switch discards that, and the full loading time
    // has to pass again.
    EXPECT_FALSE(service.IsInterstitialLoaded());
    service.Tick(DesktopAdService::LOAD_SECONDS);
    EXPECT_TRUE(service.IsInterstitialLoaded());

    RecordingListener other;
    service.Unsubscribe(&other);
    service.SetMode(AdMode::Failing);
    service.ShowRewarded();
    // The failure from ShowRewarded is still waiting for a tick here. Leaving before that tick
    // must keep it from reaching the listener.
    service.Unsubscribe(&listener);
    service.Tick(0.0f);
    EXPECT_TRUE(listener.notices.empty());
}

TEST(DesktopAdService, ModeNamesRoundTrip) {
    for (AdMode mode : {AdMode::Simulated, AdMode::Instant, AdMode::Unavailable, AdMode::Failing}) {
        EXPECT_EQ(AdModeFromName(AdModeName(mode)), mode);
    }
    // An unknown name gives an empty optional and not some default mode, so the caller can tell
    // the difference.
    EXPECT_EQ(AdModeFromName("ready"), std::nullopt);
}

}  // namespace
}  // namespace pawtel
