#include "engine/services/audio.hpp"

namespace pawtel {

void Audio::PlaySound(std::string_view name) {
    if (soundOn_) {
        StartSound(name);
    }
}

void Audio::PlayMusic(std::string_view name, bool loop) {
    music_ = name;
    loop_ = loop;
    if (musicOn_) {
        StartMusic(music_, loop_);
    }
}

void Audio::StopMusic() {
    music_.clear();
    HaltMusic();
}

void Audio::SetMusicOn(bool on) {
    if (on == musicOn_) {
        return;
    }
    musicOn_ = on;
    if (!on) {
        HaltMusic();
    } else if (!music_.empty()) {
        StartMusic(music_, loop_);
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
    ++plays_[std::string(name)];
    ++totalPlays_;
}

}  // namespace pawtel
