#include "ui/framework/sound_mgr.hpp"

#include "core/game_state_mgr.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"
#include "progression/settings_mgr.hpp"
#include "progression/spin_mgr.hpp"

namespace pawtel {

SoundMgr::~SoundMgr() {
    Button::SetClickObserver(nullptr);
}

SoundMgr::SoundMgr() {
    msgScope_.Register<&SoundMgr::On<Sound::Collect>>(SendType::FactoryCoinCollect, this);
    msgScope_.Listen<SendType::ShowFlyCoin, &SoundMgr::On<Sound::Coin>>(this);
    msgScope_.Listen<SendType::FloorUpgrade, &SoundMgr::On<Sound::Upgrade>>(this);
    msgScope_.Listen<SendType::UnlockFloorSuccess, &SoundMgr::On<Sound::Unlock>>(this);
    msgScope_.Register<&SoundMgr::On<Sound::Prestige>>(SendType::FloorPrestigeUpgrade, this);
    msgScope_.Listen<SendType::MissionComplete, &SoundMgr::On<Sound::Reward>>(this);
    msgScope_.Register<&SoundMgr::On<Sound::Reward>>(SendType::AchievementCanComplete, this);
    msgScope_.Register<&SoundMgr::On<Sound::Reward>>(SendType::ShowFlyReward, this);
    Button::SetClickObserver([this] { Play(Sound::Tap); });
}

void SoundMgr::Update() {
    ApplySwitches();
    // The music waits for the main screen: the settings are read by then, so a player who
    // turned it off never hears the loading screen play it.
    if (!musicStarted_ && GameStateMgr::Instance().curState == GameState::Main) {
        musicStarted_ = true;
        Services::GetAudio().PlayMusic(MUSIC, true);
    }
    // The wheel sends no message when it turns; its start is seen here.
    const bool turning = SpinMgr::Exists() && SpinMgr::Instance().IsTurning();
    if (turning && !wheelTurning_) {
        Play(Sound::Spin);
    }
    wheelTurning_ = turning;
}

void SoundMgr::Play(Sound sound) {
    const size_t index = static_cast<size_t>(sound);
    if (playedFrame_[index] == Time::FrameCount()) {
        return;
    }
    playedFrame_[index] = Time::FrameCount();
    ApplySwitches();
    Services::GetAudio().PlaySound(SOUND_NAMES[index]);
}

void SoundMgr::ApplySwitches() const {
    Audio& audio = Services::GetAudio();
    const SettingsMgr& settings = SettingsMgr::Instance();
    audio.SetSoundOn(settings.OpenSound());
    audio.SetMusicOn(settings.OpenMusic());
}

}  // namespace pawtel
