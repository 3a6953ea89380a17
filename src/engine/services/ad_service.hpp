#pragma once

namespace pawtel {

enum class AdKind { Rewarded, Interstitial };

// What the placeholder advertisement of a desktop service shows; a service that draws its own
// advertisements (or none) reports nothing showing.
struct AdCard {
    bool showing = false;
    AdKind kind = AdKind::Rewarded;
    float secondsLeft = 0.0f;
    bool closeAvailable = false;
};

// The four notices of an advertising service. They arrive on the main thread, from inside
// AdService::Tick, never from inside a Show call.
class AdListener {
  public:
    virtual ~AdListener() = default;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnRewardedClosed() = 0;
    virtual void OnRewardedEarned() = 0;
    virtual void OnRewardedFailedToShow() = 0;
};

// Loads and shows advertisements. A service has one listener at a time.
class AdService {
  public:
    virtual ~AdService() = default;
    virtual bool IsRewardedLoaded() const = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowRewarded() = 0;
    virtual void ShowInterstitial() = 0;
    // Advances loading and showing by this much frame time and delivers the notices due.
    virtual void Tick(float seconds) = 0;
    virtual void Subscribe(AdListener* listener) = 0;
    // Only removes the listener if it is the one subscribed.
    virtual void Unsubscribe(AdListener* listener) = 0;

    virtual AdCard Card() const { return {}; }
    // The card's close button; ignored while the close button is not offered.
    virtual void Close() {}
};

// Never has an advertisement loaded: what the game sees before a service is installed.
class NoAdService : public AdService {
  public:
    bool IsRewardedLoaded() const override { return false; }
    bool IsInterstitialLoaded() const override { return false; }
    void ShowRewarded() override {}
    void ShowInterstitial() override {}
    void Tick(float) override {}
    void Subscribe(AdListener*) override {}
    void Unsubscribe(AdListener*) override {}
};

}  // namespace pawtel
