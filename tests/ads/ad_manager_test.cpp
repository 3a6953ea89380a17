/*
 * Checks AdManager against a fake ad service and a recording analytics, with time advanced by
 * hand. A test plays both sides: it asks the manager for an ad, then calls the notice methods,
 * such as OnRewardedEarned, that a service would call. Run moves the clock in frames of 1/60 s,
 * which brings about delayed rewards and the pacing of interstitials without real waiting. The
 * tests that loop over cases call TearDown and SetUp before each one, so that singleton state does
 * not pass from case to case.
 */
#include "ads/ad_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/co_delegator.hpp"
#include "core/local_save.hpp"
#include "core/singleton.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

// Answers "loaded" as told and counts the shows; the tests deliver the notices themselves.
class FakeAdService : public AdService {
  public:
    // One flag answers for both kinds of ad.
    bool IsRewardedLoaded() const override { return loaded; }
    bool IsInterstitialLoaded() const override { return loaded; }
    void ShowRewarded() override { ++rewardedShows; }
    void ShowInterstitial() override { ++interstitialShows; }
    void Tick(float) override {}
    // Holds a single listener; a second subscription replaces the first.
    void Subscribe(AdListener* listener) override { subscribed = listener; }
    void Unsubscribe(AdListener* listener) override {
        // Only the current listener can remove itself; a late call from an earlier one leaves the
        // newer subscription in place.
        if (subscribed == listener) {
            subscribed = nullptr;
        }
    }

    bool loaded = true;
    int rewardedShows = 0;
    int interstitialShows = 0;
    AdListener* subscribed = nullptr;
};

// "design:NAME" and "custom:NAME", in the order sent.
class RecordingAnalytics : public Analytics {
  public:
    // The payload is dropped, so the tests compare kind and name only.
    void Record(AnalyticsKind kind, std::string_view name, const nlohmann::json&) override {
        events.push_back(std::string(AnalyticsKindName(kind)) + ":" + std::string(name));
    }
    int CountOf(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    std::vector<std::string> events;
};

constexpr float FRAME = 1.0f / 60.0f;

class AdManagerTest : public ::testing::Test {
  protected:
    // The fakes are members of the fixture and keep their contents when a test calls SetUp again.
    // A loop that needs them empty has to clear them itself.
    void SetUp() override {
        Services::SetAdService(&service);
        Services::SetAnalytics(&analytics);
    }
    void TearDown() override {
        // The singletons go before the services are unset, so one that uses a service while being
        // torn down still finds the fake.
        Scene::ResetForTest();
        SingletonRegistry::ResetForTest();
        Time::ResetForTest();
        Services::SetAdService(nullptr);
        Services::SetAnalytics(nullptr);
    }
    // A test that stores counts has to do so before this call, because Start reads them.
    AdManager& Started() {
        AdManager& ads = AdManager::Instance();
        ads.Start();
        return ads;
    }
    // Frames of 1/60 s, as the game loop runs them: components, then routines.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.05 s gives 3 frames, 0.1 s gives 6, and 0 s
        // gives none.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            // The clock is set first, so that Update and the routines see this frame's time.
            Time::BeginFrame(FRAME);
            AdManager::Instance().Update();
            CoDelegator::Instance().TickRoutines(Time::DeltaTime(), Time::UnscaledDeltaTime());
        }
    }

    FakeAdService service;
    RecordingAnalytics analytics;
};

TEST_F(AdManagerTest, StartReadsTheCountsAndSubscribes) {
    // The two values differ, so that mixed-up keys would be noticed.
    LocalSave::SetInt(AdManager::REWARD_AD_COUNT_KEY, 7);
    LocalSave::SetInt(AdManager::INTERSTITIAL_AD_COUNT_KEY, 3);
    AdManager& ads = Started();
    EXPECT_EQ(ads.RewardAdCount(), 7);
    EXPECT_EQ(ads.InterstitialAdCount(), 3);
    EXPECT_EQ(service.subscribed, &ads);
}

// The first two are requests from the game, the other three are notices from the ad service.
enum class Step { AskA, AskB, Earned, Closed, Failed };

// The numbers are the expected results after the steps. Request B is made without a failure
// callback, so there is no failedB.
struct RewardCase {
    const char* name;
    bool loaded;
    std::vector<Step> steps;
    int doneA, doneB, failedA;
    int rewardedShows;
    bool playingAfter;
    std::vector<std::string> events;
};

TEST_F(AdManagerTest, RewardedRequestsRunTheRightCallbackOnce) {
    using enum Step;
    // In the case with a second request, both B requests record their click but show nothing, the
    // later one because A has been earned but not yet closed; hence one show. In the late reward
    // case, the notice after the closing still pays A, and its repetition adds nothing. The failed
    // case ends with playing true because B is earned but never closed.
    const std::vector<RewardCase> cases = {
        {"not loaded",
         false,
         {AskA},
         0,
         0,
         0,
         0,
         false,
         {"design:ad_A_Reward_BtnClick", "design:ad_Total_Reward_Not_Load", "design:ad_A_Reward_Not_Load"}},
        {"earned then closed",
         true,
         {AskA, Earned, Closed},
         1,
         0,
         0,
         1,
         false,
         {"design:ad_A_Reward_BtnClick", "design:ad_A_Reward_Showed", "custom:ad_Reward_Count_1",
          "design:ad_A_Reward_Done"}},
        {"closed without reward, then the next request",
         true,
         {AskA, Closed, AskB, Earned, Closed},
         0,
         1,
         0,
         2,
         false,
         {"design:ad_A_Reward_BtnClick", "design:ad_A_Reward_Showed", "design:ad_B_Reward_BtnClick",
          "design:ad_B_Reward_Showed", "custom:ad_Reward_Count_1", "design:ad_B_Reward_Done"}},
        {"failed to show, then the next request",
         true,
         {AskA, Failed, AskB, Earned},
         0,
         1,
         1,
         2,
         true,
         {"design:ad_A_Reward_BtnClick", "design:ad_A_Reward_Showed", "design:ad_A_Reward_FailedShow",
          "design:ad_B_Reward_BtnClick", "design:ad_B_Reward_Showed", "custom:ad_Reward_Count_1",
          "design:ad_B_Reward_Done"}},
        {"a second request while one plays",
         true,
         {AskA, AskB, Earned, AskB, Closed},
         1,
         0,
         0,
         1,
         false,
         {"design:ad_A_Reward_BtnClick", "design:ad_A_Reward_Showed", "design:ad_B_Reward_BtnClick",
          "custom:ad_Reward_Count_1", "design:ad_A_Reward_Done", "design:ad_B_Reward_BtnClick"}},
        {"rewarded twice",
         true,
         {AskA, Earned, Earned, Closed},
         1,
         0,
         0,
         1,
         false,
         {"design:ad_A_Reward_BtnClick", "design:ad_A_Reward_Showed", "custom:ad_Reward_Count_1",
          "design:ad_A_Reward_Done"}},
        {"rewarded after the card closed",
         true,
         {AskA, Closed, Earned, Earned},
         1,
         0,
         0,
         1,
         false,
         {"design:ad_A_Reward_BtnClick", "design:ad_A_Reward_Showed", "custom:ad_Reward_Count_1",
          "design:ad_A_Reward_Done"}},
        {"notices with no request", true, {Earned, Failed, Closed}, 0, 0, 0, 0, false, {}},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once, so each case begins by undoing the previous
        // state; the framework's own TearDown follows the last case.
        TearDown();
        SetUp();
        // Assigning a new value clears the counts and the old subscription while the address given
        // to Services stays the same. It must come before Started, which subscribes again.
        service = FakeAdService{};
        service.loaded = c.loaded;
        analytics.events.clear();
        AdManager& ads = Started();
        // The callbacks hold these by reference, so Run has to deliver the rewards within the same
        // pass of the loop.
        int doneA = 0, doneB = 0, failedA = 0;
        for (Step step : c.steps) {
            switch (step) {
                case AskA:
                    ads.ShowRewardAD(
                        "A", [&] { ++doneA; }, [&] { ++failedA; });
                    break;
                case AskB:
                    ads.ShowRewardAD("B", [&] { ++doneB; });
                    break;
                case Earned:
                    ads.OnRewardedEarned();
                    break;
                case Closed:
                    ads.OnRewardedClosed();
                    break;
                case Failed:
                    ads.OnRewardedFailedToShow();
                    break;
            }
        }
        // Half a second is longer than the tenth of a second a reward waits, so a pending callback
        // has run before the counts are checked.
        Run(0.5f);
        EXPECT_EQ(doneA, c.doneA);
        EXPECT_EQ(doneB, c.doneB);
        EXPECT_EQ(failedA, c.failedA);
        EXPECT_EQ(service.rewardedShows, c.rewardedShows);
        EXPECT_EQ(ads.IsPlayingAD(), c.playingAfter);
        // The whole list is compared, so an extra event or a changed order fails as well.
        EXPECT_EQ(analytics.events, c.events);
    }
}

TEST_F(AdManagerTest, ASecondRequestWhilePlayingIsRefusedAndLogged) {
    RecordingLogSink log;
    ScopedLogSink installed(&log);
    AdManager& ads = Started();
    // The return value tells whether the request was accepted; the refused one below must leave
    // A's name in place.
    ASSERT_TRUE(ads.ShowRewardAD("A", [] {}));
    EXPECT_FALSE(ads.ShowRewardAD("B", [] {}));
    EXPECT_TRUE(log.Contains("rewarded request for B ignored"));
    EXPECT_EQ(ads.AdName(), "A");
}

TEST_F(AdManagerTest, TheRewardWaitsATenthOfASecondAndRestartsThePacing) {
    AdManager& ads = Started();
    // One frame is enough for the pacing to allow an interstitial, which the last check needs as
    // its starting point.
    Run(FRAME);
    ASSERT_TRUE(ads.IsReadyInterTime());
    int done = 0;
    ads.ShowRewardAD("A", [&] { ++done; });
    ads.OnRewardedEarned();
    // The name is cleared and the count raised by the notice itself; only the callback and the
    // pacing wait.
    EXPECT_EQ(ads.AdName(), "");
    EXPECT_EQ(ads.RewardAdCount(), 1);
    // After 3 frames the reward is still pending. The 6 frames of the next run bring the total to
    // 0.15 s, past the delay of 0.1 s.
    Run(0.05f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(ads.IsReadyInterTime());
    Run(0.1f);
    EXPECT_EQ(done, 1);
    // The pacing restarts with the reward, not with the notice: it was still ready at 0.05 s.
    EXPECT_FALSE(ads.IsReadyInterTime());
}

TEST_F(AdManagerTest, ARequestBetweenTheNoticeAndTheRewardDoesNotTakeTheReward) {
    AdManager& ads = Started();
    int doneA = 0, doneB = 0;
    ads.ShowRewardAD("A", [&] { ++doneA; });
    ads.OnRewardedEarned();
    ads.OnRewardedClosed();
    // A's ad is closed but its reward is still waiting when B starts. The reward must go to A's
    // callback, and B, which is never earned, gets none.
    ads.ShowRewardAD("B", [&] { ++doneB; });
    Run(0.2f);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 0);
}

// The count in the save before the ad; the ad itself raises it by one.
struct CountCase {
    int stored;
    bool reported;
};

TEST_F(AdManagerTest, CountsAreSavedAndOnlyTheFirstFifthAndTenthReported) {
    // Stored 0, 4 and 9 become 1, 5 and 10, the counts that are reported. The values around them,
    // up to 11, must be saved without a report.
    const std::vector<CountCase> cases = {{0, true},  {1, false}, {2, false}, {3, false},
                                          {4, true},  {5, false}, {6, false}, {7, false},
                                          {8, false}, {9, true},  {10, false}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.stored + 1);
        TearDown();
        SetUp();
        analytics.events.clear();
        LocalSave::SetInt(AdManager::REWARD_AD_COUNT_KEY, c.stored);
        LocalSave::SetInt(AdManager::INTERSTITIAL_AD_COUNT_KEY, c.stored);
        AdManager& ads = Started();
        Run(FRAME);
        ads.ShowRewardAD("A", [] {});
        ads.OnRewardedEarned();
        ads.OnRewardedClosed();
        ads.ResetInterTime();
        // The reward arrives about 0.1 s into this run and restarts the pacing. The extra second
        // still leaves about 0.9 s beyond the interval, so the interstitial can be shown.
        Run(AdManager::INTERSTITIAL_INTERVAL + 1.0f);
        ads.ShowInterstitialAD();
        const int count = c.stored + 1;
        EXPECT_EQ(LocalSave::GetInt(AdManager::REWARD_AD_COUNT_KEY, 0), count);
        EXPECT_EQ(LocalSave::GetInt(AdManager::INTERSTITIAL_AD_COUNT_KEY, 0), count);
        const int expected = c.reported ? 1 : 0;
        EXPECT_EQ(analytics.CountOf("custom:ad_Reward_Count_" + std::to_string(count)), expected);
        EXPECT_EQ(analytics.CountOf("custom:ad_Interstitial_Count_" + std::to_string(count)), expected);
    }
}

// The expected reports are for two requests made secondsBetween apart, both while no ad is loaded.
struct LimiterCase {
    AdKind kind;
    float secondsBetween;
    int reports;
};

TEST_F(AdManagerTest, NotLoadedIsReportedAtMostOncePerFiveSeconds) {
    const std::vector<LimiterCase> cases = {
        {AdKind::Rewarded, 0.0f, 1},     {AdKind::Rewarded, 4.9f, 1},     {AdKind::Rewarded, 5.1f, 2},
        {AdKind::Interstitial, 0.0f, 1}, {AdKind::Interstitial, 4.9f, 1}, {AdKind::Interstitial, 5.1f, 2},
    };
    for (const LimiterCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.kind == AdKind::Rewarded ? "rewarded " : "interstitial ") << c.secondsBetween);
        TearDown();
        SetUp();
        analytics.events.clear();
        service.loaded = false;
        AdManager& ads = Started();
        Run(FRAME);
        const auto ask = [&] {
            if (c.kind == AdKind::Rewarded) {
                ads.ShowRewardAD("A", [] {});
            } else {
                ads.ShowInterstitialAD();
            }
        };
        ask();
        // 4.9 s is 294 frames and 5.1 s is 306, one on each side of the 300 frames in five
        // seconds. With 0 s no frame runs between the requests.
        Run(c.secondsBetween);
        ask();
        if (c.kind == AdKind::Rewarded) {
            EXPECT_EQ(analytics.CountOf("design:ad_Total_Reward_Not_Load"), c.reports);
            EXPECT_EQ(analytics.CountOf("design:ad_A_Reward_Not_Load"), c.reports);
            // The limit covers only the reports of a missing ad; both clicks are recorded whatever
            // the time between them.
            EXPECT_EQ(analytics.CountOf("design:ad_A_Reward_BtnClick"), 2);
        } else {
            EXPECT_EQ(analytics.CountOf("design:ad_Total_Interstitial_Not_Load"), c.reports);
        }
    }
}

// What happened before the interstitial is requested.
enum class Before { Start, Rewarded, Interstitial, RewardedPlaying };

struct PacingCase {
    const char* name;
    Before before;
    float secondsAfter;
    bool shown;
};

TEST_F(AdManagerTest, InterstitialsArePacedByTheInterval) {
    // The cases lie one second to either side of the interval, so they follow the constant if it
    // changes.
    const float interval = AdManager::INTERSTITIAL_INTERVAL;
    const std::vector<PacingCase> cases = {
        {"first frame after start", Before::Start, 0.0f, true},
        {"within the interval after a rewarded one", Before::Rewarded, interval - 1.0f, false},
        {"after the interval after a rewarded one", Before::Rewarded, interval + 1.0f, true},
        {"within the interval after an interstitial", Before::Interstitial, interval - 1.0f, false},
        {"after the interval after an interstitial", Before::Interstitial, interval + 1.0f, true},
        {"while a rewarded one plays", Before::RewardedPlaying, 0.0f, false},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        service = FakeAdService{};
        AdManager& ads = Started();
        Run(FRAME);
        switch (c.before) {
            case Before::Start:
                break;
            case Before::Rewarded:
                ads.ShowRewardAD("A", [] {});
                ads.OnRewardedEarned();
                ads.OnRewardedClosed();
                // These 12 frames let the reward arrive and restart the pacing before secondsAfter
                // is counted. The restart is thus about 0.1 s earlier than the wait, which the
                // margin of one second absorbs.
                Run(0.2f);
                break;
            case Before::Interstitial:
                ads.ShowInterstitialAD();
                ASSERT_EQ(service.interstitialShows, 1);
                ads.OnInterstitialClosed();
                // Set back to 0 so that the check below counts only the last request.
                service.interstitialShows = 0;
                break;
            case Before::RewardedPlaying:
                // The ad is left open on purpose: the pacing is ready here, and the playing ad
                // alone must hold the interstitial back.
                ads.ShowRewardAD("A", [] {});
                break;
        }
        Run(c.secondsAfter);
        ads.ShowInterstitialAD();
        EXPECT_EQ(service.interstitialShows, c.shown ? 1 : 0);
        // No notice follows the last request, so an interstitial that was shown still counts as
        // playing, as does the rewarded ad left open.
        EXPECT_EQ(ads.IsPlayingAD(), c.shown || c.before == Before::RewardedPlaying);
    }
}

}  // namespace
}  // namespace pawtel
