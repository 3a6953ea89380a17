#pragma once

#include <string_view>

#include "core/save_keys.hpp"
#include "core/singleton.hpp"
#include "engine/services/haptics.hpp"

namespace pawtel {

// The player's music and vibration switches. Haptic pulses are played only while vibration is
// on; both switches are on until the player turns one off.
class SettingsMgr : public Singleton<SettingsMgr> {
  public:
    static constexpr std::string_view MUSIC_KEY = SaveKeys::OPEN_MUSIC;
    static constexpr std::string_view VIRATE_KEY = SaveKeys::OPEN_VIRATE;

    // Reads both switches again; start-up runs it twice.
    void Init();
    bool OpenMusic() const { return m_openMusic; }
    bool OpenVirate() const { return m_OpenVirate; }
    // The settings window's switches; stored at once.
    void SetOpenMusic(bool on);
    void SetOpenVirate(bool on);
    void PlayVibrate(HapticKind kind) const;

  private:
    bool m_openMusic = SaveKeys::OPEN_MUSIC_DEFAULT;
    bool m_OpenVirate = SaveKeys::OPEN_VIRATE_DEFAULT;
};

}  // namespace pawtel
