/*
 * Holds the player's choices in memory and writes each accepted change to the save at once. Init
 * fills the members from the store, so the getters and PlayVibrate need no store access. Text size
 * is stored by name and the scale as a percent, and both are checked on the way in.
 */
#include "progression/settings_mgr.hpp"

#include "core/local_save.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {

void SettingsMgr::Init() {
    m_OpenVirate = LocalSave::GetBool(VIRATE_KEY, SaveKeys::OPEN_VIRATE_DEFAULT);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, SaveKeys::OPEN_MUSIC_DEFAULT);
    openSound_ = LocalSave::GetBool(SOUND_KEY, SaveKeys::OPEN_SOUND_DEFAULT);
    reducedMotion_ = LocalSave::GetBool(REDUCED_MOTION_KEY, SaveKeys::REDUCED_MOTION_DEFAULT);
    // The save check has already put a bad name back to the default; this only guards a run
    // without it.
    textSize_ = TextSizeFromName(LocalSave::GetString(TEXT_SIZE_KEY, TextSizeName(TextSize::Normal)))
                    .value_or(TextSize::Normal);
    // As the text size: the save check has already put a bad percent back to 100.
    const int percent = LocalSave::GetInt(INTERFACE_SCALE_KEY, SaveKeys::INTERFACE_SCALE_DEFAULT);
    // The default goes in before the check: on a second Init a refused percent would otherwise
    // keep the earlier scale, and AcceptsScale logs scalePercent_ as the one kept.
    scalePercent_ = SaveKeys::INTERFACE_SCALE_DEFAULT;
    if (AcceptsScale(percent)) {
        scalePercent_ = percent;
    }
}

void SettingsMgr::SetOpenMusic(bool on) {
    m_openMusic = on;
    LocalSave::SetBool(MUSIC_KEY, on);
}

void SettingsMgr::SetOpenSound(bool on) {
    openSound_ = on;
    LocalSave::SetBool(SOUND_KEY, on);
}

void SettingsMgr::SetOpenVirate(bool on) {
    m_OpenVirate = on;
    LocalSave::SetBool(VIRATE_KEY, on);
}

void SettingsMgr::SetReducedMotion(bool on) {
    reducedMotion_ = on;
    LocalSave::SetBool(REDUCED_MOTION_KEY, on);
}

void SettingsMgr::SetSecondaryTextSize(TextSize size) {
    textSize_ = size;
    LocalSave::SetString(TEXT_SIZE_KEY, TextSizeName(size));
}

bool SettingsMgr::SetInterfaceScalePercent(int percent) {
    // A refusal leaves both the member and the stored percent as they were.
    if (!AcceptsScale(percent)) {
        return false;
    }
    scalePercent_ = percent;
    LocalSave::SetInt(INTERFACE_SCALE_KEY, percent);
    return true;
}

bool SettingsMgr::AcceptsScale(int percent) const {
    if (IsScalePercent(percent)) {
        return true;
    }
    Log::ErrorF("SettingsMgr: interface scale {} % is no step from {} % to {} %; {} % kept", percent,
                MIN_SCALE_PERCENT, MAX_SCALE_PERCENT, scalePercent_);
    return false;
}

// 80, 90 and so on to 150 pass; 85 fails with a remainder of 5. The bounds are needed too: 70 has
// remainder 0 and only the minimum turns it away.
bool SettingsMgr::IsScalePercent(int percent) {
    return percent >= MIN_SCALE_PERCENT && percent <= MAX_SCALE_PERCENT &&
           (percent - MIN_SCALE_PERCENT) % SCALE_STEP_PERCENT == 0;
}

// 150 leads to 160, which is no step, so it wraps to 80. A percent off the steps wraps as well: 85
// gives 95, then 80.
int SettingsMgr::NextScalePercent(int percent) {
    const int next = percent + SCALE_STEP_PERCENT;
    return IsScalePercent(next) ? next : MIN_SCALE_PERCENT;
}

void SettingsMgr::PlayVibrate(HapticKind kind) const {
    if (m_OpenVirate) {
        Services::GetHaptics().Play(kind);
    }
}

// These names are the stored form: if "large" were renamed, saves holding it would load as Normal.
std::string_view SettingsMgr::TextSizeName(TextSize size) {
    return size == TextSize::Large ? "large" : "normal";
}

std::optional<TextSize> SettingsMgr::TextSizeFromName(std::string_view name) {
    // Compares with TextSizeName, so reading and writing share one spelling; a new size has to be
    // added both there and to this list.
    for (TextSize size : {TextSize::Normal, TextSize::Large}) {
        if (name == TextSizeName(size)) {
            return size;
        }
    }
    return std::nullopt;
}

}  // namespace pawtel
