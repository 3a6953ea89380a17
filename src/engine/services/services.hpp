#pragma once

#include "engine/services/ad_service.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/audio.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/haptics.hpp"
#include "engine/services/random.hpp"
#include "engine/services/rating_prompt.hpp"
#include "engine/services/store.hpp"

#include <string_view>
#include <vector>

namespace pawtel {

// The injected services. The application installs real ones at start; tests install their own.
// Until then a manual clock at 0, a random source seeded with 1 and a memory store serve, no
// advertisement ever loads, analytics events go to the log, haptics and rating do nothing and the
// audio is silent.
class Services {
  public:
    static Clock& GetClock();
    static Random& GetRandom();
    // Draws of what is only shown (dogs' looks and strolls, flying coins, particles) come from
    // their own stream, so the game's draws are the same whether or not anything is shown.
    static Random& GetPresentationRandom();
    static Store& GetStore();
    static AdService& GetAdService();
    static Analytics& GetAnalytics();
    static Haptics& GetHaptics();
    static RatingPrompt& GetRatingPrompt();
    static Audio& GetAudio();

    static void SetClock(Clock* clock);
    static void SetRandom(Random* random);
    static void SetPresentationRandom(Random* random);
    static void SetStore(Store* store);
    static void SetAdService(AdService* adService);
    static void SetAnalytics(Analytics* analytics);
    static void SetHaptics(Haptics* haptics);
    static void SetRatingPrompt(RatingPrompt* ratingPrompt);
    static void SetAudio(Audio* audio);

    // The services no one installed, by name: a running game installs every one of them.
    static std::vector<std::string_view> Missing();
};

// Frame timing, set by the frame loop at the start of every frame.
class Time {
  public:
    static float DeltaTime() { return deltaTime_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale; }
    static long FrameCount() { return frameCount_; }
    // Seconds of frame time since start, unscaled.
    static double SinceStart() { return sinceStart_; }

    static void BeginFrame(float unscaledSeconds);
    static void ResetForTest();

  private:
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float timeScale_ = 1.0f;
    static inline long frameCount_ = 0;
    static inline double sinceStart_ = 0.0;
};

}  // namespace pawtel
