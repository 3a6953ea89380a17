/*
 * Plays sounds and music through SDL_mixer, loading each file on first use and keeping it by name.
 * The calls made by the game take the mutex, look at the device state and then use helpers that
 * expect the lock to be held already; the mutex is not recursive, so those helpers must not lock
 * it. The device goes from Untried to Open or Failed, either directly in EnsureDevice or through
 * Opening on a thread that ends in FinishOpening.
 */
#include "platform/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

constexpr int DEVICE_FREQUENCY = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_CHUNK_BYTES = 1024;
// Sounds that may overlap: a burst of upgrades and a flight of coins together.
constexpr int OVERLAPPING_SOUNDS = 16;

// Rounds down: with the mixer's maximum of 128, a share of 0.8 gives 102 and 0.35 gives 44.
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
    // The thread uses this object's members, so it must end first; after the join the state can be
    // read without the lock.
    if (opener_.joinable()) {
        opener_.join();
    }
    // Clips are loaded only once the device is open, so in the other states there is nothing to
    // free or close.
    if (device_ != DeviceState::Open) {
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

void SdlAudio::OpenInBackground() {
    const std::lock_guard lock(mutex_);
    if (device_ != DeviceState::Untried) {
        return;
    }
    // Set before the thread starts, so that neither a second call nor EnsureDevice opens the
    // device again.
    device_ = DeviceState::Opening;
    // OpenDevice runs before FinishOpening takes the lock, so other calls are not held up while
    // the device opens.
    opener_ = std::thread([this] { FinishOpening(OpenDevice()); });
}

bool SdlAudio::DeviceOpen() const {
    const std::lock_guard lock(mutex_);
    return device_ == DeviceState::Open;
}

bool SdlAudio::MusicPlaying() const {
    const std::lock_guard lock(mutex_);
    // The mixer counts paused music as playing, hence the second question.
    return device_ == DeviceState::Open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

bool SdlAudio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogNoDevice(SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(DEVICE_FREQUENCY, MIX_DEFAULT_FORMAT, DEVICE_CHANNELS, DEVICE_CHUNK_BYTES) != 0) {
        LogNoDevice(Mix_GetError());
        // Balances the init above; the destructor skips its own quit when the device failed.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(OVERLAPPING_SOUNDS);
    // -1 reaches the channels that exist now, so this must follow the allocation.
    Mix_Volume(-1, Volume(SOUND_VOLUME));
    Mix_VolumeMusic(Volume(MUSIC_VOLUME));
    return true;
}

void SdlAudio::FinishOpening(bool opened) {
    const std::lock_guard lock(mutex_);
    device_ = opened ? DeviceState::Open : DeviceState::Failed;
    // One lock covers the state change and the waiting track, so no StartMusic can slip in between
    // them.
    if (!opened || !waitingTrack_) {
        waitingTrack_.reset();
        return;
    }
    PlayTrack(waitingTrack_->name, waitingTrack_->loop);
    waitingTrack_.reset();
    // The game was left while the device opened: the track waits where it starts.
    if (paused_) {
        Mix_PauseMusic();
    }
}

// Needs the lock held. While another thread is opening the device this returns false at once, and
// after a failure it does not try again.
bool SdlAudio::EnsureDevice() {
    if (device_ == DeviceState::Untried) {
        device_ = OpenDevice() ? DeviceState::Open : DeviceState::Failed;
    }
    return device_ == DeviceState::Open;
}

std::optional<std::filesystem::path> SdlAudio::FindFile(std::string_view name) const {
    return finder_ ? finder_(name) : std::nullopt;
}

// The map keeps ownership: the pointer stays valid until the destructor clears it, and callers
// must not free it.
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
    const std::lock_guard lock(mutex_);
    if (!EnsureDevice()) {
        return;
    }
    if (Mix_Chunk* chunk = Chunk(name)) {
        // Every channel busy: this sound is dropped, which a burst of taps never notices.
        Mix_PlayChannel(-1, chunk, 0);
    }
}

void SdlAudio::StartMusic(std::string_view name, bool loop) {
    const std::lock_guard lock(mutex_);
    if (device_ == DeviceState::Opening) {
        // Only the latest request is kept; an earlier waiting track is replaced.
        waitingTrack_ = WaitingTrack{std::string(name), loop};
        return;
    }
    if (EnsureDevice()) {
        PlayTrack(name, loop);
    }
}

void SdlAudio::PlayTrack(std::string_view name, bool loop) {
    if (Mix_Music* track = Track(name)) {
        // -1 repeats without end, 1 plays the track once.
        Mix_PlayMusic(track, loop ? -1 : 1);
    }
}

void SdlAudio::HaltMusic() {
    const std::lock_guard lock(mutex_);
    // Otherwise a track stopped during the opening would start once the device is there.
    waitingTrack_.reset();
    if (device_ == DeviceState::Open) {
        Mix_HaltMusic();
    }
}

void SdlAudio::PauseOutput() {
    const std::lock_guard lock(mutex_);
    // Noted without a device too, because FinishOpening reads it.
    paused_ = true;
    if (device_ == DeviceState::Open) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
}

void SdlAudio::ResumeOutput() {
    const std::lock_guard lock(mutex_);
    paused_ = false;
    if (device_ == DeviceState::Open) {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace pawtel
