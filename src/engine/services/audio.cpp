/*
 * Decides when sounds and music may start, from the two switches and the suspended state, and
 * leaves the output to virtual hooks. The requested track is remembered even when it cannot play,
 * so switching music on or resuming can start it later. NullAudio implements the hooks by counting
 * starts.
 */
#include "engine/services/audio.hpp"

namespace pawtel {

void Audio::PlaySound(std::string_view name) {
    if (soundOn_ && !suspended_) {
        StartSound(name);
    }
}

void Audio::PlayMusic(std::string_view name, bool loop) {
    music_ = name;
    loop_ = loop;
    if (musicOn_) {
        StartRemembered();
    }
}

void Audio::StopMusic() {
    music_.clear();
    startOnResume_ = false;
    HaltMusic();
}

void Audio::SetMusicOn(bool on) {
    // Without this, switching on music that is already on would restart the track from StartMusic.
    if (on == musicOn_) {
        return;
    }
    musicOn_ = on;
    if (!on) {
        startOnResume_ = false;
        HaltMusic();
    } else if (!music_.empty()) {
        StartRemembered();
    }
}

void Audio::StartRemembered() {
    if (!suspended_) {
        StartMusic(music_, loop_);
        return;
    }
    // The paused track is not the one to come back to.
    HaltMusic();
    // For example, PlayMusic while suspended halts the old track and sets this; Resume then starts
    // the new one.
    startOnResume_ = true;
}

void Audio::Suspend() {
    if (suspended_) {
        return;
    }
    suspended_ = true;
    PauseOutput();
}

void Audio::Resume() {
    if (!suspended_) {
        return;
    }
    suspended_ = false;
    ResumeOutput();
    if (startOnResume_) {
        // Cleared before starting, so a later suspend and resume continues the track instead of
        // starting it again.
        startOnResume_ = false;
        if (musicOn_ && !music_.empty()) {
            StartMusic(music_, loop_);
        }
    }
}

void Audio::SetSoundOn(bool on) {
    soundOn_ = on;
}

size_t NullAudio::PlayCount(std::string_view name) const {
    const auto found = plays_.find(name);
    return found == plays_.end() ? 0 : found->second;
}

void NullAudio::ClearCounts() {
    plays_.clear();
    totalPlays_ = 0;
}

void NullAudio::StartSound(std::string_view name) {
    Count(name);
}

void NullAudio::StartMusic(std::string_view name, bool) {
    Count(name);
    musicPlaying_ = true;
}

void NullAudio::Count(std::string_view name) {
    // The first play of a name inserts it at zero, then counts it; music starts share these counts
    // with sounds.
    ++plays_[std::string(name)];
    ++totalPlays_;
}

}  // namespace pawtel
