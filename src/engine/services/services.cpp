#include "engine/services/services.hpp"

#include <utility>

namespace pawtel {
namespace {

// Borrowed, not owned: nothing here deletes a service, so an installed object must outlive its use
// or be uninstalled first.
Clock* clockService = nullptr;
Random* randomService = nullptr;
Random* presentationRandomService = nullptr;
Store* storeService = nullptr;
AdService* installedAdService = nullptr;
Analytics* analyticsService = nullptr;
Haptics* hapticsService = nullptr;
RatingPrompt* ratingPromptService = nullptr;
Audio* audioService = nullptr;

}  // namespace

Clock& Services::GetClock() {
    static ManualClock fallback;
    return clockService != nullptr ? *clockService : fallback;
}

Random& Services::GetRandom() {
    static SeededRandom fallback;
    return randomService != nullptr ? *randomService : fallback;
}

Random& Services::GetPresentationRandom() {
    // A separate object from the one in GetRandom. Both start from the same default seed, but
    // drawing from one does not advance the other.
    static SeededRandom fallback;
    return presentationRandomService != nullptr ? *presentationRandomService : fallback;
}

Store& Services::GetStore() {
    static MemoryStore fallback;
    return storeService != nullptr ? *storeService : fallback;
}

AdService& Services::GetAdService() {
    static NoAdService fallback;
    return installedAdService != nullptr ? *installedAdService : fallback;
}

Analytics& Services::GetAnalytics() {
    static LogAnalytics fallback;
    return analyticsService != nullptr ? *analyticsService : fallback;
}

Haptics& Services::GetHaptics() {
    static NoHaptics fallback;
    return hapticsService != nullptr ? *hapticsService : fallback;
}

RatingPrompt& Services::GetRatingPrompt() {
    static NoRatingPrompt fallback;
    return ratingPromptService != nullptr ? *ratingPromptService : fallback;
}

Audio& Services::GetAudio() {
    static NullAudio fallback;
    return audioService != nullptr ? *audioService : fallback;
}

void Services::SetClock(Clock* clock) {
    clockService = clock;
}
void Services::SetRandom(Random* random) {
    randomService = random;
}
void Services::SetPresentationRandom(Random* random) {
    presentationRandomService = random;
}
void Services::SetStore(Store* store) {
    storeService = store;
}
void Services::SetAdService(AdService* adService) {
    installedAdService = adService;
}
void Services::SetAnalytics(Analytics* analytics) {
    analyticsService = analytics;
}
void Services::SetHaptics(Haptics* haptics) {
    hapticsService = haptics;
}
void Services::SetRatingPrompt(RatingPrompt* ratingPrompt) {
    ratingPromptService = ratingPrompt;
}
void Services::SetAudio(Audio* audio) {
    audioService = audio;
}

std::vector<std::string_view> Services::Missing() {
    // Pointers to unrelated types share the table as const void*. A new service needs a row here,
    // or its absence goes unreported; the names come out in table order.
    const std::pair<const void*, std::string_view> services[] = {
        {clockService, "clock"},
        {randomService, "random source"},
        {presentationRandomService, "presentation random source"},
        {storeService, "store"},
        {installedAdService, "advertisement service"},
        {analyticsService, "analytics"},
        {hapticsService, "haptics"},
        {ratingPromptService, "rating prompt"},
        {audioService, "audio"},
    };
    std::vector<std::string_view> missing;
    for (const auto& [service, name] : services) {
        if (service == nullptr) {
            missing.push_back(name);
        }
    }
    return missing;
}

void Time::BeginFrame(float unscaledSeconds) {
    unscaledDeltaTime_ = unscaledSeconds;
    // The scale touches only this value: at 0.5, a 0.016 s frame gives 0.008 here while the clock
    // below still gains 0.016. A changed scale shows from the next BeginFrame.
    deltaTime_ = unscaledSeconds * timeScale_;
    // Summed in double, since a float near 36000 s moves in steps of about 0.004 s and would blur
    // short frames.
    sinceStart_ += static_cast<double>(unscaledSeconds);
    ++frameCount_;
}

void Time::ResetForTest() {
    deltaTime_ = 0.0f;
    unscaledDeltaTime_ = 0.0f;
    timeScale_ = 1.0f;
    frameCount_ = 0;
    sinceStart_ = 0.0;
}

}  // namespace pawtel
