#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/services/audio.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace pawtel {

// Audio through SDL2_mixer. The device opens on the first sound or track, not before, so a run
// that plays nothing never touches it; or, after OpenInBackground, on a thread of its own, since
// opening a device can take longer than several frames. Until it is open sounds are dropped and
// the track asked for waits, then starts as soon as the device is there. With no device it logs
// one line and stays silent; a name with no file (the finder logs why) or a file that does not
// decode is asked for once and then stays silent as well.
class SdlAudio : public Audio {
  public:
    // Where the file of a sound or track is, or nothing when there is none.
    using FileFinder = std::function<std::optional<std::filesystem::path>(std::string_view name)>;

    // Sounds play at this share of full volume, the music at MUSIC_VOLUME: the music stays
    // under the sounds.
    static constexpr float SOUND_VOLUME = 0.8f;
    static constexpr float MUSIC_VOLUME = 0.35f;

    explicit SdlAudio(FileFinder finder);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts opening the device now, off the calling thread; nothing happens once it was tried.
    void OpenInBackground();
    // False until something was played (or the background opening finished), and for good when
    // the device could not be opened.
    bool DeviceOpen() const;
    bool MusicPlaying() const;

  protected:
    void StartSound(std::string_view name) override;
    void StartMusic(std::string_view name, bool loop) override;
    void HaltMusic() override;
    void PauseOutput() override;
    void ResumeOutput() override;

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(Mix_Music* music) const;
    };

    enum class DeviceState { Untried, Opening, Open, Failed };
    struct WaitingTrack {
        std::string name;
        bool loop = false;
    };

    // Whether sounds can play now; opens the device here when nobody started opening it.
    bool EnsureDevice();
    // Opens SDL's audio and the mixer; false with the reason logged. Touches no member.
    static bool OpenDevice();
    void FinishOpening(bool opened);
    void PlayTrack(std::string_view name, bool loop);
    std::optional<std::filesystem::path> FindFile(std::string_view name) const;
    Mix_Chunk* Chunk(std::string_view name);
    Mix_Music* Track(std::string_view name);

    FileFinder finder_;
    // Guards everything below, and every mixer call, against the opening thread.
    mutable std::mutex mutex_;
    DeviceState device_ = DeviceState::Untried;
    std::optional<WaitingTrack> waitingTrack_;
    bool paused_ = false;
    // A name that failed keeps its null entry, so it is never looked up or logged again.
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> chunks_;
    std::map<std::string, std::unique_ptr<Mix_Music, MusicFree>, std::less<>> tracks_;
    std::thread opener_;
};

}  // namespace pawtel
