/*
 * Plays sounds and music through SDL2_mixer. StartSound and StartMusic first call EnsureDevice,
 * which tries to open the device a single time, then fetch the clip by name from a map that loads
 * it at the first request. The halt, pause and resume calls and the destructor's cleanup depend on
 * deviceOpen_, so they do nothing without a device and never open one.
 */
#include "platform/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

constexpr int DEVICE_FREQUENCY = 44100;
constexpr int DEVICE_CHANNELS = 2;
// SDL2_mixer counts this in sample frames, so 1024 at 44100 Hz is about 23 ms of sound per buffer.
constexpr int DEVICE_CHUNK_BYTES = 1024;
// Sounds that may overlap: a burst of upgrades and a flight of coins together.
constexpr int OVERLAPPING_SOUNDS = 16;

// Rounds down on the mixer's scale of 0 to 128: 0.8 gives 102 and 0.35 gives 44.
int Volume(float share) {
    return static_cast<int>(share * MIX_MAX_VOLUME);
}

void LogNoDevice(const char* reason) {
    Log::WarningF("Audio: no sound device ({}); the game plays without sound", reason);
}

}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlAudio::MusicFree::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SdlAudio::SdlAudio(FileFinder finder) : finder_(std::move(finder)) {}

SdlAudio::~SdlAudio() {
    if (!deviceOpen_) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // The clips go while the device still runs: freeing them after it closed reads freed state.
    chunks_.clear();
    tracks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::MusicPlaying() const {
    // Mix_PlayingMusic still reports a paused track as playing, hence the second test.
    return deviceOpen_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

bool SdlAudio::EnsureDevice() {
    if (deviceTried_) {
        return deviceOpen_;
    }
    // Set before the attempt, so a failure is final: later calls return false without another try
    // or log line.
    deviceTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogNoDevice(SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(DEVICE_FREQUENCY, MIX_DEFAULT_FORMAT, DEVICE_CHANNELS, DEVICE_CHUNK_BYTES) != 0) {
        LogNoDevice(Mix_GetError());
        // Gives back the subsystem here, since the destructor skips its cleanup when no device is
        // open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(OVERLAPPING_SOUNDS);
    // Channel -1 means every channel allocated so far, so this has to follow Mix_AllocateChannels.
    Mix_Volume(-1, Volume(SOUND_VOLUME));
    Mix_VolumeMusic(Volume(MUSIC_VOLUME));
    deviceOpen_ = true;
    return true;
}

std::optional<std::filesystem::path> SdlAudio::FindFile(std::string_view name) const {
    return finder_ ? finder_(name) : std::nullopt;
}

Mix_Chunk* SdlAudio::Chunk(std::string_view name) {
    if (const auto found = chunks_.find(name); found != chunks_.end()) {
        return found->second.get();
    }
    Mix_Chunk* chunk = nullptr;
    if (const std::optional<std::filesystem::path> file = FindFile(name)) {
        chunk = Mix_LoadWAV(file->c_str());
        if (chunk == nullptr) {
            Log::ErrorF("Audio: cannot read the sound {} ({})", file->string(), Mix_GetError());
        }
    }
    // The map owns the clip, and no entry is removed before the destructor, so the returned
    // pointer stays valid until then.
    chunks_.emplace(std::string(name), chunk);
    return chunk;
}

Mix_Music* SdlAudio::Track(std::string_view name) {
    if (const auto found = tracks_.find(name); found != tracks_.end()) {
        return found->second.get();
    }
    Mix_Music* track = nullptr;
    if (const std::optional<std::filesystem::path> file = FindFile(name)) {
        track = Mix_LoadMUS(file->c_str());
        if (track == nullptr) {
            Log::ErrorF("Audio: cannot read the music {} ({})", file->string(), Mix_GetError());
        }
    }
    tracks_.emplace(std::string(name), track);
    return track;
}

void SdlAudio::StartSound(std::string_view name) {
    if (!EnsureDevice()) {
        return;
    }
    if (Mix_Chunk* chunk = Chunk(name)) {
        // Every channel busy: this sound is dropped, which a burst of taps never notices.
        Mix_PlayChannel(-1, chunk, 0);
    }
}

void SdlAudio::StartMusic(std::string_view name, bool loop) {
    if (!EnsureDevice()) {
        return;
    }
    if (Mix_Music* track = Track(name)) {
        // For music the count is the number of plays, with -1 for endless; Mix_PlayChannel above
        // counts repeats, so its 0 also plays once.
        Mix_PlayMusic(track, loop ? -1 : 1);
    }
}

void SdlAudio::HaltMusic() {
    if (deviceOpen_) {
        Mix_HaltMusic();
    }
}

void SdlAudio::PauseOutput() {
    if (deviceOpen_) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
}

void SdlAudio::ResumeOutput() {
    if (deviceOpen_) {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace pawtel
