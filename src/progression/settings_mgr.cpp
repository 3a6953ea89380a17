#include "progression/settings_mgr.hpp"

#include "core/local_save.hpp"
#include "engine/services/services.hpp"

namespace pawtel {

void SettingsMgr::Init() {
    m_OpenVirate = LocalSave::GetBool(VIRATE_KEY, SaveKeys::OPEN_VIRATE_DEFAULT);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, SaveKeys::OPEN_MUSIC_DEFAULT);
    reducedMotion_ = LocalSave::GetBool(REDUCED_MOTION_KEY, SaveKeys::REDUCED_MOTION_DEFAULT);
    // The save check has already put a bad name back to the default; this only guards a run
    // without it.
    textSize_ = TextSizeFromName(LocalSave::GetString(TEXT_SIZE_KEY, TextSizeName(TextSize::Normal)))
                    .value_or(TextSize::Normal);
}

void SettingsMgr::SetOpenMusic(bool on) {
    m_openMusic = on;
    LocalSave::SetBool(MUSIC_KEY, on);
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

void SettingsMgr::PlayVibrate(HapticKind kind) const {
    if (m_OpenVirate) {
        Services::GetHaptics().Play(kind);
    }
}

std::string_view SettingsMgr::TextSizeName(TextSize size) {
    return size == TextSize::Large ? "large" : "normal";
}

std::optional<TextSize> SettingsMgr::TextSizeFromName(std::string_view name) {
    for (TextSize size : {TextSize::Normal, TextSize::Large}) {
        if (name == TextSizeName(size)) {
            return size;
        }
    }
    return std::nullopt;
}

}  // namespace pawtel
