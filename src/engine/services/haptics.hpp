#pragma once

namespace pawtel {

enum class HapticKind { LightImpact };

// Haptic feedback. The vibration switch is the caller's business: a service plays what it is
// asked to.
class Haptics {
  public:
    virtual ~Haptics() = default;
    virtual void Play(HapticKind kind) = 0;
};

class NoHaptics : public Haptics {
  public:
    void Play(HapticKind) override {}
};

}  // namespace pawtel
