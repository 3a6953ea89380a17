#pragma once

#include <optional>
#include <string_view>

#include "core/save_keys.hpp"
#include "core/singleton.hpp"
#include "engine/services/haptics.hpp"

namespace pawtel {

// How large the small secondary lines of the interface are drawn.
enum class TextSize { Normal, Large };

// The player's music, vibration, motion and text-size choices. Haptic pulses are played only
// while vibration is on; music and vibration are on, motion full and text normal until the player
// changes them. Reduced motion asks every moving thing that is decoration (screen shake, camera
// easing, flying coins, flicker, turning rays) to keep still or do less.
class SettingsMgr : public Singleton<SettingsMgr> {
  public:
    static constexpr std::string_view MUSIC_KEY = SaveKeys::OPEN_MUSIC;
    static constexpr std::string_view VIRATE_KEY = SaveKeys::OPEN_VIRATE;
    static constexpr std::string_view REDUCED_MOTION_KEY = SaveKeys::REDUCED_MOTION;
    static constexpr std::string_view TEXT_SIZE_KEY = SaveKeys::SECONDARY_TEXT_SIZE;

    // Reads every choice again; start-up runs it twice.
    void Init();
    bool OpenMusic() const { return m_openMusic; }
    bool OpenVirate() const { return m_OpenVirate; }
    bool ReducedMotion() const { return reducedMotion_; }
    TextSize SecondaryTextSize() const { return textSize_; }
    // The settings window's switches; stored at once.
    void SetOpenMusic(bool on);
    void SetOpenVirate(bool on);
    void SetReducedMotion(bool on);
    void SetSecondaryTextSize(TextSize size);
    void PlayVibrate(HapticKind kind) const;

    static std::string_view TextSizeName(TextSize size);
    static std::optional<TextSize> TextSizeFromName(std::string_view name);

  private:
    bool m_openMusic = SaveKeys::OPEN_MUSIC_DEFAULT;
    bool m_OpenVirate = SaveKeys::OPEN_VIRATE_DEFAULT;
    bool reducedMotion_ = SaveKeys::REDUCED_MOTION_DEFAULT;
    TextSize textSize_ = TextSize::Normal;
};

}  // namespace pawtel
