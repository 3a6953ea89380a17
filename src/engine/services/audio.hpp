#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pawtel {

// Sounds and music by resource name ("tap" is Sound/tap). The two switches are kept here, so
// every implementation obeys them the same way:
//   call               sound on      sound off     music on            music off
//   PlaySound          plays         nothing       -                   -
//   PlayMusic          -             -             plays, remembered   remembered only
//   SetMusicOn(false)  -             -             stops the track     -
//   SetMusicOn(true)   -             -             -                   the remembered track plays
//   StopMusic          -             -             stops, forgotten    forgotten
// While the game is left (Suspend) nothing is heard: the track and the sounds under way pause,
// PlaySound does nothing, and a track that would start waits for Resume. Resume carries on
// where they paused, and starts the waiting track only if the music switch is still on.
class Audio {
  public:
    virtual ~Audio() = default;

    void PlaySound(std::string_view name);
    void PlayMusic(std::string_view name, bool loop);
    void StopMusic();
    void SetMusicOn(bool on);
    void SetSoundOn(bool on);
    void Suspend();
    void Resume();

    bool MusicOn() const { return musicOn_; }
    bool SoundOn() const { return soundOn_; }
    bool Suspended() const { return suspended_; }
    // The track asked for last, played or not; empty after StopMusic.
    const std::string& Music() const { return music_; }

  protected:
    virtual void StartSound(std::string_view name) = 0;
    virtual void StartMusic(std::string_view name, bool loop) = 0;
    virtual void HaltMusic() = 0;
    // Every sound under way and the track stop where they are, and carry on from there.
    virtual void PauseOutput() = 0;
    virtual void ResumeOutput() = 0;

  private:
    // Starts the remembered track now, or once the game comes back.
    void StartRemembered();

    std::string music_;
    bool loop_ = false;
    bool musicOn_ = true;
    bool soundOn_ = true;
    bool suspended_ = false;
    bool startOnResume_ = false;
};

// Plays nothing and logs nothing: headless runs and tests. It counts what would have been heard.
class NullAudio : public Audio {
  public:
    size_t PlayCount(std::string_view name) const;
    size_t TotalPlays() const { return totalPlays_; }
    // Heard: started, not stopped, and not paused.
    bool MusicPlaying() const { return musicPlaying_ && !paused_; }
    void ClearCounts();

  protected:
    void StartSound(std::string_view name) override;
    void StartMusic(std::string_view name, bool loop) override;
    void HaltMusic() override { musicPlaying_ = false; }
    void PauseOutput() override { paused_ = true; }
    void ResumeOutput() override { paused_ = false; }

  private:
    void Count(std::string_view name);

    std::map<std::string, size_t, std::less<>> plays_;
    size_t totalPlays_ = 0;
    bool musicPlaying_ = false;
    bool paused_ = false;
};

}  // namespace pawtel
