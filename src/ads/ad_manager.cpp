/*
 * Decides whether an advertisement may show, passes the request to the ad service and acts on the
 * notices that come back. A rewarded request passes a state check, a loaded check and a cap check
 * before its placement and callbacks are stored; the earned notice then counts it and starts a
 * delayed routine that runs the caller's callback. Interstitials are held apart by a timer, and a
 * playing flag shared by both kinds keeps one from opening over another card. Update drives it
 * all: it starts the manager, loads the caps, ticks the service and advances the timer.
 */
#include "ads/ad_manager.hpp"

#include <fmt/format.h>

#include <utility>

#include "core/co_delegator.hpp"
#include "core/local_save.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "refdata/ref_ad_cap.hpp"

namespace pawtel {
namespace {

void SendDesignEvent(std::string_view name) {
    Services::GetAnalytics().DesignEvent(name);
}

// The count events of the advertising bundle: only the first, fifth and tenth are reported.
void ReportCount(std::string_view kindName, int count) {
    if (count == 1 || count == 5 || count == 10) {
        Services::GetAnalytics().CustomEvent(fmt::format("ad_{0}_Count_{1}", kindName, count));
    }
}

// Both parameters are taken by value, so the coroutine frame owns the callback while it waits. The
// timer is reset after the callback, so an interstitial asked for inside it is still judged by the
// old timer, and the full interval starts once the callback has returned.
Routine RunRewardAfterDelay(float seconds, std::function<void()> done) {
    co_await WaitSeconds{seconds};
    if (done) {
        done();
    }
    if (AdManager::Exists()) {
        AdManager::Instance().ResetInterTime();
    }
}

}  // namespace

AdManager::~AdManager() {
    // At process exit the service (even the fallback) may already be destroyed; only one still
    // installed can hold this listener.
    if (subscribedTo_ != nullptr && subscribedTo_ == &Services::GetAdService()) {
        subscribedTo_->Unsubscribe(this);
    }
}

void AdManager::Start() {
    started_ = true;
    rewardAdCount_ = LocalSave::GetInt(REWARD_AD_COUNT_KEY, 0);
    interstitialAdCount_ = LocalSave::GetInt(INTERSTITIAL_AD_COUNT_KEY, 0);
    // Starts at the full interval, so the first Update finds 120 s or more and an interstitial may
    // show from the first frame on.
    curInterTime_ = INTERSTITIAL_INTERVAL;
    subscribedTo_ = &Services::GetAdService();
    subscribedTo_->Subscribe(this);
}

void AdManager::Update() {
    if (!started_) {
        Start();
    }
    // The caps come from a table, and the tables load after the scene has started.
    if (!capsLoaded_ && !RefAdCap::cacheMap.empty()) {
        caps_.Load();
        capsLoaded_ = true;
    }
    const float deltaSeconds = Time::DeltaTime();
    Services::GetAdService().Tick(deltaSeconds);
    interLogEvent_.Update(deltaSeconds);
    rewardLogEvent_.Update(deltaSeconds);
    // Counts only until the interval is full; the flag then stays up until a show, a close or a
    // reset takes it down.
    if (!isReadyInterTime_) {
        curInterTime_ += deltaSeconds;
        if (curInterTime_ >= INTERSTITIAL_INTERVAL) {
            isReadyInterTime_ = true;
            curInterTime_ = 0.0f;
        }
    }
}

bool AdManager::IsRewardADReady() const {
    return Services::GetAdService().IsRewardedLoaded();
}

bool AdManager::IsRewardADReady(std::string_view placement) const {
    return IsRewardADReady() && RewardAllowedIn(placement) <= 0.0;
}

double AdManager::RewardAllowedIn(std::string_view placement) const {
    return caps_.SecondsUntilAllowed(placement, Now());
}

double AdManager::Now() const {
    return Services::GetClock().NowUtcSeconds();
}

bool AdManager::IsInterstitialADReady() const {
    return Services::GetAdService().IsInterstitialLoaded();
}

bool AdManager::ShowRewardAD(std::string_view placement, std::function<void()> doneCallBack,
                             std::function<void()> failedCallBack) {
    SendDesignEvent(fmt::format("ad_{}_Reward_BtnClick", placement));
    if (rewardState_ == RewardState::Showing || rewardState_ == RewardState::Earned) {
        Log::InfoF("AdManager: rewarded request for {} ignored, a rewarded advertisement is still playing",
                   placement);
        return false;
    }
    // Comes before the cap check, so a capped placement with nothing loaded is reported as not
    // loaded. The two events go out together and then both stay quiet for 5 s: AddDelayTime lifts
    // the wait from 0 to 5, and Update counts it down.
    if (!IsRewardADReady()) {
        if (rewardLogEvent_.IsReadyLogEvent()) {
            rewardLogEvent_.AddDelayTime();
            SendDesignEvent("ad_Total_Reward_Not_Load");
            SendDesignEvent(fmt::format("ad_{}_Reward_Not_Load", placement));
        }
        return false;
    }
    if (!caps_.Caps(placement)) {
        Log::WarningF("AdManager: placement {} has no row in the advertisement caps; it is not capped",
                      placement);
    } else if (const double wait = RewardAllowedIn(placement); wait > 0.0) {
        Log::InfoF("AdManager: rewarded request for {} refused, its cap allows the next one in {:.0f} s",
                   placement, wait);
        return false;
    }
    // Stored only after the refusals above, so a refused request leaves a Late one with its own
    // placement and callbacks, and its reward can still arrive.
    adName_ = placement;
    rewardDoneCallBack_ = std::move(doneCallBack);
    rewardFailedCallBack_ = std::move(failedCallBack);
    SendDesignEvent(fmt::format("ad_{}_Reward_Showed", placement));
    // Set before asking: a service's notices may never overtake the request they answer.
    rewardState_ = RewardState::Showing;
    isPlayingAD_ = true;
    Services::GetAdService().ShowRewarded();
    return true;
}

void AdManager::ShowInterstitialAD() {
    if (!isReadyInterTime_) {
        Log::Info("AdManager: interstitial not shown, the interval since the last one has not passed");
        return;
    }
    // A reward handed out while its card is still open may ask for an interstitial; one card
    // over another would leave the manager unable to tell which one closed.
    if (isPlayingAD_) {
        Log::Info("AdManager: interstitial not shown, an advertisement is playing");
        return;
    }
    if (IsInterstitialADReady()) {
        // An interstitial is counted when it is asked for, a rewarded advertisement only when its
        // reward is earned.
        SetInterstitialAdCount(interstitialAdCount_ + 1);
        isReadyInterTime_ = false;
        curInterTime_ = 0.0f;
        isPlayingAD_ = true;
        Services::GetAdService().ShowInterstitial();
    } else if (interLogEvent_.IsReadyLogEvent()) {
        interLogEvent_.AddDelayTime();
        SendDesignEvent("ad_Total_Interstitial_Not_Load");
    }
}

void AdManager::ResetInterTime() {
    isReadyInterTime_ = false;
    curInterTime_ = 0.0f;
}

// Restarts the timer that the show had already set to zero, so the interval is measured from the
// close: a card open for 30 s still leaves the full 120 s to wait.
void AdManager::OnInterstitialClosed() {
    curInterTime_ = 0.0f;
    isPlayingAD_ = false;
    isReadyInterTime_ = false;
}

void AdManager::OnRewardedClosed() {
    isPlayingAD_ = false;
    // adName_ and the callbacks stay in place here, because a Late request may still be rewarded.
    if (rewardState_ == RewardState::Showing) {
        rewardState_ = RewardState::Late;
    } else if (rewardState_ == RewardState::Earned) {
        rewardState_ = RewardState::Idle;
    }
}

void AdManager::OnRewardedEarned() {
    switch (rewardState_) {
        case RewardState::Showing:
            GrantReward();
            rewardState_ = RewardState::Earned;
            return;
        case RewardState::Late:
            GrantReward();
            rewardState_ = RewardState::Idle;
            return;
        case RewardState::Earned:
            Log::Info("AdManager: second reward notice ignored, the reward was already given");
            return;
        case RewardState::Idle:
            Log::Info("AdManager: reward notice ignored, no rewarded advertisement was asked for");
            return;
    }
}

// The placement is cleared only after Record and the event have used it. The exchange moves the
// callback into the routine and leaves the member empty, so a later request can store its own
// without touching this one.
void AdManager::GrantReward() {
    SetRewardAdCount(rewardAdCount_ + 1);
    caps_.Record(adName_, Now());
    SendDesignEvent(fmt::format("ad_{}_Reward_Done", adName_));
    adName_.clear();
    rewardFailedCallBack_ = nullptr;
    CoDelegator::Instance().StartRoutine(
        RunRewardAfterDelay(delayRewardTime, std::exchange(rewardDoneCallBack_, nullptr)));
}

void AdManager::OnRewardedFailedToShow() {
    if (rewardState_ != RewardState::Showing) {
        Log::Info("AdManager: failed-to-show notice ignored, no rewarded advertisement is waiting to show");
        return;
    }
    SendDesignEvent(fmt::format("ad_{}_Reward_FailedShow", adName_));
    // The callback is moved out and the state reset before it runs, so that it may call
    // ShowRewardAD at once; clearing afterwards would wipe out the new request.
    std::function<void()> failed = std::exchange(rewardFailedCallBack_, nullptr);
    rewardDoneCallBack_ = nullptr;
    adName_.clear();
    rewardState_ = RewardState::Idle;
    isPlayingAD_ = false;
    if (failed) {
        failed();
    }
}

void AdManager::SetRewardAdCount(int count) {
    rewardAdCount_ = count;
    LocalSave::SetInt(REWARD_AD_COUNT_KEY, count);
    // Going from 4 to 5 reports ad_Reward_Count_5; going from 5 to 6 reports nothing.
    ReportCount("Reward", count);
}

void AdManager::SetInterstitialAdCount(int count) {
    interstitialAdCount_ = count;
    LocalSave::SetInt(INTERSTITIAL_AD_COUNT_KEY, count);
    ReportCount("Interstitial", count);
}

}  // namespace pawtel
