/*
 * Drives the audio player through its public calls and judges it by DeviceOpen, MusicPlaying and
 * the recorded log, as the dummy driver makes nothing audible. A test points LocalAssetMgr at a
 * resource folder and builds SdlAudio with FromResources, the lookup from a sound name to a file
 * path. The fixture saves the driver variable and the asset root before a test and puts both back
 * afterwards.
 */
#include "platform/sdl_audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/services/log.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "ui/framework/sound_mgr.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

// Each test picks the driver SDL opens; the previous choice comes back afterwards.
class SdlAudioTest : public ::testing::Test {
  protected:
    // The old driver is copied into a string before setenv, which may invalidate the pointer
    // getenv returned.
    void SetUp() override {
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
            previousDriver_ = driver;
        }
        previousRoot_ = LocalAssetMgr::Root();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        LocalAssetMgr::SetRoot(previousRoot_);
        // A variable that was not set before is removed again, because an empty value is not the
        // same as none.
        if (previousDriver_) {
            ::setenv("SDL_AUDIODRIVER", previousDriver_->c_str(), 1);
        } else {
            ::unsetenv("SDL_AUDIODRIVER");
        }
    }

    // The root is looked up at call time, so a test has to call SetRoot before it plays anything.
    // A clip that cannot be loaded becomes nullopt.
    static std::optional<fs::path> FromResources(std::string_view name) {
        const std::shared_ptr<const AudioClip> clip = LocalAssetMgr::Instance().Load_Music(name);
        return clip != nullptr ? std::optional(clip->filePath) : std::nullopt;
    }

    // Must stay above installed_, which takes its address: members are destroyed in reverse order,
    // so the sink is uninstalled before the log goes.
    RecordingLogSink log_;
    ScopedLogSink installed_{&log_};
    std::optional<std::string> previousDriver_;
    fs::path previousRoot_;
};

TEST_F(SdlAudioTest, EverySoundOfTheGameAndTheMusicDecodeAndPlayOnTheDummyDevice) {
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    SdlAudio audio(FromResources);
    EXPECT_FALSE(audio.DeviceOpen()) << "nothing played yet: the device stays closed";
    for (const std::string_view name : SoundMgr::SOUND_NAMES) {
        audio.PlaySound(name);
    }
    EXPECT_TRUE(audio.DeviceOpen());
    audio.PlayMusic(SoundMgr::MUSIC, true);
    EXPECT_TRUE(audio.MusicPlaying());
    // The play calls are not checked one by one; a file that fails to load or decode is expected
    // to show up here as a warning or worse.
    for (const RecordingLogSink::Entry& entry : log_.entries) {
        EXPECT_LT(entry.level, LogLevel::Warning) << entry.line;
    }
}

TEST_F(SdlAudioTest, TheMusicSwitchStopsTheTrackAndBringsTheSameOneBack) {
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    SdlAudio audio(FromResources);
    audio.SetMusicOn(false);
    audio.PlayMusic(SoundMgr::MUSIC, true);
    EXPECT_FALSE(audio.MusicPlaying()) << "asked for while off: remembered only";
    // No second PlayMusic is needed: the request made while the switch was off is what starts now.
    audio.SetMusicOn(true);
    EXPECT_TRUE(audio.MusicPlaying());
    audio.SetMusicOn(false);
    EXPECT_FALSE(audio.MusicPlaying());
    audio.SetMusicOn(true);
    // Unlike the switch, StopMusic also forgets the track, which the off and on below confirms.
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    audio.SetMusicOn(false);
    audio.SetMusicOn(true);
    EXPECT_FALSE(audio.MusicPlaying()) << "stopped: nothing to bring back";
}

TEST_F(SdlAudioTest, LeavingTheGamePausesTheTrackAndComingBackResumesIt) {
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    SdlAudio audio(FromResources);
    audio.PlayMusic(SoundMgr::MUSIC, true);
    ASSERT_TRUE(audio.MusicPlaying());
    audio.Suspend();
    EXPECT_FALSE(audio.MusicPlaying());
    audio.Resume();
    EXPECT_TRUE(audio.MusicPlaying());
}

// The music asked for while the device opens on its own thread starts once it is open; a sound
// asked for then is dropped, and a pause in between holds the track when it starts.
TEST_F(SdlAudioTest, TheTrackAskedForWhileTheDeviceOpensInTheBackgroundStartsOnceItIsOpen) {
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    for (const bool leftWhileOpening : {false, true}) {
        SdlAudio audio(FromResources);
        audio.OpenInBackground();
        audio.PlaySound("tap");
        audio.PlayMusic(SoundMgr::MUSIC, true);
        if (leftWhileOpening) {
            audio.Suspend();
        }
        // Polls for at most 500 * 10 ms, about five seconds, and leaves as soon as the device is
        // open.
        for (int tries = 0; tries < 500 && !audio.DeviceOpen(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(audio.DeviceOpen()) << "the dummy device never opened";
        EXPECT_EQ(audio.MusicPlaying(), !leftWhileOpening) << "left while opening: " << leftWhileOpening;
        // Also called in the round that never suspended, where it must leave the playing track
        // alone.
        audio.Resume();
        EXPECT_TRUE(audio.MusicPlaying()) << "left while opening: " << leftWhileOpening;
    }
}

TEST_F(SdlAudioTest, AMissingOrUnreadableFileLogsOnceAndStaysSilent) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("pawtel-audio-" + std::to_string(::getpid()));
    fs::create_directories(root / "Sound");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // player reads it.
    std::ofstream(root / "Sound/broken.wav") << "not a sound";
    LocalAssetMgr::SetRoot(root);
    SdlAudio audio(FromResources);
    for (int i = 0; i < 3; ++i) {
        audio.PlaySound("tap");
        audio.PlaySound("broken");
        audio.PlayMusic("music", true);
    }
    // Nine calls leave one line per name. The names tap and music have no file and fail in the
    // lookup, while broken is found and fails only when it is decoded.
    EXPECT_EQ(log_.Count("Failed Load_Music from tap"), 1u);
    EXPECT_EQ(log_.Count("Failed Load_Music from music"), 1u);
    EXPECT_EQ(log_.Count("Audio: cannot read the sound"), 1u);
    EXPECT_FALSE(audio.MusicPlaying());
    fs::remove_all(root);
}

TEST_F(SdlAudioTest, NoDeviceLogsOneLineAndEveryCallAfterIsSilent) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    SdlAudio audio(FromResources);
    for (int i = 0; i < 3; ++i) {
        audio.PlaySound("tap");
        audio.PlayMusic(SoundMgr::MUSIC, true);
        // Switches on, off and on again, so turning the music back on is also tried without a
        // device.
        audio.SetMusicOn(i % 2 == 0);
    }
    EXPECT_FALSE(audio.DeviceOpen());
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_EQ(log_.Count("Audio: no sound device"), 1u);
    // The total is checked as well, so a failure logged under any other wording would be caught.
    EXPECT_EQ(log_.entries.size(), 1u);
}

}  // namespace
}  // namespace pawtel
