/*
 * Holds the two switches in memory, writes each change to the store at once, and lets haptic
 * pulses through only while vibration is on.
 */
#include "progression/settings_mgr.hpp"

#include "core/local_save.hpp"
#include "engine/services/services.hpp"

namespace pawtel {

void SettingsMgr::Init() {
    // A switch with no stored value takes its default.
    m_OpenVirate = LocalSave::GetBool(VIRATE_KEY, SaveKeys::OPEN_VIRATE_DEFAULT);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, SaveKeys::OPEN_MUSIC_DEFAULT);
}

void SettingsMgr::SetOpenMusic(bool on) {
    m_openMusic = on;
    LocalSave::SetBool(MUSIC_KEY, on);
}

void SettingsMgr::SetOpenVirate(bool on) {
    m_OpenVirate = on;
    LocalSave::SetBool(VIRATE_KEY, on);
}

void SettingsMgr::PlayVibrate(HapticKind kind) const {
    if (m_OpenVirate) {
        Services::GetHaptics().Play(kind);
    }
}

}  // namespace pawtel
