#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/msg_scope.hpp"
#include "core/singleton.hpp"

namespace pawtel {

// The game's ears: it listens to the bus and the buttons and plays the matching sound through
// the audio service, and plays the music from the main screen on.
//
//   heard                                               sound
//   any button click                                    tap
//   FactoryCoinCollect                                  collect
//   ShowFlyCoin                                         coin
//   FloorUpgrade                                        upgrade
//   UnlockFloorSuccess                                  unlock
//   FloorPrestigeUpgrade                                prestige
//   MissionComplete, AchievementCanComplete, ShowFlyReward  reward
//   the wheel starts turning                            spin
//
// The sounds and music switches are SettingsMgr's (the settings window flips them) and are
// applied to the audio before every sound and every frame, so a switch counts at once whoever
// flips it; reading them touches no store. A sound heard twice in one frame (ten levels bought at
// once) plays once. It listens from its creation (the game makes it at boot) and advances as a
// row of the frame order.
class SoundMgr : public Singleton<SoundMgr> {
  public:
    static constexpr std::string_view MUSIC = "music";

    enum class Sound : size_t { Tap, Collect, Coin, Upgrade, Unlock, Prestige, Reward, Spin, COUNT };
    static constexpr std::array<std::string_view, static_cast<size_t>(Sound::COUNT)> SOUND_NAMES{
        "tap", "collect", "coin", "upgrade", "unlock", "prestige", "reward", "spin"};

    ~SoundMgr() override;
    void Update();

    void Play(Sound sound);

  private:
    friend class Singleton<SoundMgr>;
    SoundMgr();

    template <Sound S>
    void On() {
        Play(S);
    }
    void ApplySwitches() const;

    MsgScope msgScope_;
    bool musicStarted_ = false;
    bool wheelTurning_ = false;
    // The frame each sound last played in, to play a burst of the same message once; -1 never.
    std::array<long, static_cast<size_t>(Sound::COUNT)> playedFrame_ = [] {
        std::array<long, static_cast<size_t>(Sound::COUNT)> never{};
        never.fill(-1);
        return never;
    }();
};

}  // namespace pawtel
