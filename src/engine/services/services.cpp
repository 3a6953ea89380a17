#include "engine/services/services.hpp"

namespace pawtel {
namespace {

Clock* clockService = nullptr;
Random* randomService = nullptr;
Store* storeService = nullptr;

}  // namespace

Clock& Services::GetClock() {
    static ManualClock fallback;
    return clockService != nullptr ? *clockService : fallback;
}

Random& Services::GetRandom() {
    static SeededRandom fallback;
    return randomService != nullptr ? *randomService : fallback;
}

Store& Services::GetStore() {
    static MemoryStore fallback;
    return storeService != nullptr ? *storeService : fallback;
}

void Services::SetClock(Clock* clock) { clockService = clock; }
void Services::SetRandom(Random* random) { randomService = random; }
void Services::SetStore(Store* store) { storeService = store; }

void Time::BeginFrame(float unscaledSeconds) {
    unscaledDeltaTime_ = unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    sinceStart_ += unscaledSeconds;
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
