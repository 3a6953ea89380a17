#pragma once

#include <optional>
#include <string_view>

#include "core/save_keys.hpp"
#include "core/singleton.hpp"
#include "engine/services/haptics.hpp"

namespace pawtel {

// How large the small secondary lines of the interface are drawn.
enum class TextSize { Normal, Large };

// The player's music, sound, vibration, motion, text-size and interface-scale choices. Haptic pulses are
// played only while vibration is on; music and vibration are on, motion full and text normal until the player
// changes them; the sounds are on too. Reduced motion asks every moving thing that is decoration (screen
// shake, camera easing, flying coins, flicker, turning rays) to keep still or do less.
class SettingsMgr : public Singleton<SettingsMgr> {
  public:
    static constexpr std::string_view MUSIC_KEY = SaveKeys::OPEN_MUSIC;
    static constexpr std::string_view SOUND_KEY = SaveKeys::OPEN_SOUND;
    static constexpr std::string_view VIRATE_KEY = SaveKeys::OPEN_VIRATE;
    static constexpr std::string_view REDUCED_MOTION_KEY = SaveKeys::REDUCED_MOTION;
    static constexpr std::string_view TEXT_SIZE_KEY = SaveKeys::SECONDARY_TEXT_SIZE;
    static constexpr std::string_view INTERFACE_SCALE_KEY = SaveKeys::INTERFACE_SCALE;
    // The interface scale's steps, in percent.
    static constexpr int MIN_SCALE_PERCENT = 80;
    static constexpr int MAX_SCALE_PERCENT = 150;
    static constexpr int SCALE_STEP_PERCENT = 10;

    // Reads every choice again; start-up runs it twice.
    void Init();
    bool OpenMusic() const { return m_openMusic; }
    bool OpenSound() const { return openSound_; }
    bool OpenVirate() const { return m_OpenVirate; }
    bool ReducedMotion() const { return reducedMotion_; }
    TextSize SecondaryTextSize() const { return textSize_; }
    int InterfaceScalePercent() const { return scalePercent_; }
    // The settings window's switches; stored at once.
    void SetOpenMusic(bool on);
    void SetOpenSound(bool on);
    void SetOpenVirate(bool on);
    void SetReducedMotion(bool on);
    void SetSecondaryTextSize(TextSize size);
    // A percent that is no step of the scale is refused (false), with a log line.
    bool SetInterfaceScalePercent(int percent);
    void PlayVibrate(HapticKind kind) const;

    static std::string_view TextSizeName(TextSize size);
    static std::optional<TextSize> TextSizeFromName(std::string_view name);
    // Whether the percent is one of the scale's steps.
    static bool IsScalePercent(int percent);
    // The step after this one, the smallest after the largest.
    static int NextScalePercent(int percent);

  private:
    // Whether the percent is a step; logs the one that is not.
    bool AcceptsScale(int percent) const;

    bool m_openMusic = SaveKeys::OPEN_MUSIC_DEFAULT;
    bool openSound_ = SaveKeys::OPEN_SOUND_DEFAULT;
    bool m_OpenVirate = SaveKeys::OPEN_VIRATE_DEFAULT;
    bool reducedMotion_ = SaveKeys::REDUCED_MOTION_DEFAULT;
    TextSize textSize_ = TextSize::Normal;
    int scalePercent_ = SaveKeys::INTERFACE_SCALE_DEFAULT;
};

}  // namespace pawtel
