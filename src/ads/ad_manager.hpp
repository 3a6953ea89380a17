#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/ad_caps.hpp"
#include "ads/wait_log_event.hpp"
#include "core/save_keys.hpp"
#include "core/singleton.hpp"
#include "engine/services/ad_service.hpp"

namespace pawtel {

// The one gate through which game code asks for advertisements: paces interstitials, counts what
// was shown, reports to analytics and hands rewards to the caller that asked for them.
//
// A rewarded request, by the notices of the ad service:
//
//   state        | ShowRewardAD        | earned                   | closed       | failed to show
//   -------------|---------------------|--------------------------|--------------|-----------------
//   Idle         | show -> Showing     | ignored (logged)         | -            | ignored (logged)
//   Showing      | ignored (logged)    | reward -> Earned         | -> Late      | failure -> Idle
//   Earned       | ignored (logged)    | ignored: rewarded once   | -> Idle      | ignored (logged)
//   Late         | show -> Showing     | reward -> Idle           | -            | ignored (logged)
//
// "Late" is a card closed before its reward notice: some services report the reward after the
// close, so the reward still counts, until the next request takes over. The reward runs
// delayRewardTime after the notice with the callback taken at the notice, so that a request made
// in between cannot redirect it. A failure clears the placement and both callbacks, so the next
// request starts clean.
class AdManager : public Singleton<AdManager>, public AdListener {
  public:
    // What callers show, through the message tips, when IsRewardADReady() is false.
    static constexpr std::string_view AD_NOT_READY_TIP = "Please wait, AD not ready";
    static constexpr std::string_view REWARD_AD_COUNT_KEY = SaveKeys::REWARD_AD_COUNT;
    static constexpr std::string_view INTERSTITIAL_AD_COUNT_KEY = SaveKeys::INTERSTITIAL_AD_COUNT;
    // Shortest time between two interstitials, and after a rewarded advertisement.
    static constexpr float INTERSTITIAL_INTERVAL = 120.0f;

    ~AdManager() override;

    // Reads the counts and subscribes to the ad service; the first Update calls it when nothing
    // did before.
    void Start();
    // Ticks the ad service, the two rate limiters and the interstitial pacing; a row of the frame
    // order once the game made the manager.
    void Update();

    // Whether the service has a rewarded advertisement loaded, whatever the placement.
    bool IsRewardADReady() const;
    // Loaded, and PLACEMENT is within its caps for the hour and the day.
    bool IsRewardADReady(std::string_view placement) const;
    // Seconds until PLACEMENT's caps let it show again; 0 when they do now.
    double RewardAllowedIn(std::string_view placement) const;
    // False when no advertisement was asked for: a request already in progress, none loaded, or
    // the placement's cap reached.
    // doneCallBack runs once the reward is earned; failedCallBack (may be empty) if the service
    // fails to show it.
    bool ShowRewardAD(std::string_view placement, std::function<void()> doneCallBack,
                      std::function<void()> failedCallBack = nullptr);
    bool IsInterstitialADReady() const;
    void ShowInterstitialAD();
    void ResetInterTime();

    bool IsPlayingAD() const { return isPlayingAD_; }
    // The placement of the rewarded request still waiting for its reward or failure; empty if none.
    const std::string& AdName() const { return adName_; }
    int RewardAdCount() const { return rewardAdCount_; }
    int InterstitialAdCount() const { return interstitialAdCount_; }
    bool IsReadyInterTime() const { return isReadyInterTime_; }

    void OnInterstitialClosed() override;
    void OnRewardedClosed() override;
    void OnRewardedEarned() override;
    void OnRewardedFailedToShow() override;

    float delayRewardTime = 0.1f;

  private:
    friend class Singleton<AdManager>;
    AdManager() = default;

    enum class RewardState { Idle, Showing, Earned, Late };

    void SetRewardAdCount(int count);
    void SetInterstitialAdCount(int count);
    void GrantReward();
    double Now() const;

    float curInterTime_ = 0.0f;
    bool isReadyInterTime_ = false;
    AdCaps caps_;
    bool capsLoaded_ = false;
    std::string adName_;
    std::function<void()> rewardDoneCallBack_;
    std::function<void()> rewardFailedCallBack_;
    WaitLogEvent interLogEvent_{0};
    WaitLogEvent rewardLogEvent_{1};
    int rewardAdCount_ = 0;
    int interstitialAdCount_ = 0;
    bool isPlayingAD_ = false;
    RewardState rewardState_ = RewardState::Idle;
    bool started_ = false;
    // The service subscribed to; compared by address only, it may be gone by now.
    AdService* subscribedTo_ = nullptr;
};

}  // namespace pawtel
