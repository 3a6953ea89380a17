/*
 * Checks which sound each game message and button click plays, and when the music runs. Messages
 * go out through Send and clicks through real buttons; the manager turns them into plays that
 * NullAudio counts. A sound repeated within one frame is played once, so tests that expect it
 * again must begin a new frame first. The music is different: it is brought up to date by the
 * frame steps, so those tests run whole frames after changing the state or a switch.
 */
#include "ui/framework/sound_mgr.hpp"

#include <gtest/gtest.h>

#include "core/game_state_mgr.hpp"
#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/store.hpp"
#include "engine/ui/button.hpp"
#include "progression/settings_mgr.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

class SoundMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetUiWorld();
        // The store and the audio go in first, so the manager is created with both in place. It
        // has to exist before a test sends anything, because without it nothing listens.
        Services::SetStore(&store_);
        Services::SetAudio(&audio_);
        SoundMgr::Instance();
    }
    void TearDown() override {
        // The world goes first, and the manager with it, while the store and audio are still
        // installed. Both belong to this fixture and die after it, so the services must let go of
        // them here.
        ResetUiWorld();
        Services::SetAudio(nullptr);
        Services::SetStore(nullptr);
    }

    // A frame of its own, so a sound heard again is not taken for the same burst.
    static void NextFrame() { Time::BeginFrame(1.0f / 60.0f); }

    static void ClickAButton() { Scene::Current().Create("btn")->AddComponent<Button>()->Click(); }

    MemoryStore store_;
    NullAudio audio_;
};

TEST_F(SoundMgrTest, EachMessagePlaysItsSound) {
    const struct {
        SendType kind;
        std::string_view sound;
    } cases[] = {
        {SendType::FactoryCoinCollect, "collect"},
        {SendType::ShowFlyCoin, "coin"},
        {SendType::FloorUpgrade, "upgrade"},
        {SendType::UnlockFloorSuccess, "unlock"},
        {SendType::FloorPrestigeUpgrade, "prestige"},
        {SendType::MissionComplete, "reward"},
        {SendType::AchievementCanComplete, "reward"},
        {SendType::ShowFlyReward, "reward"},
        {SendType::GoldChange, ""},
    };
    for (const auto& c : cases) {
        // Three messages in a row play "reward"; in a shared frame the second and third would be
        // swallowed as a burst.
        NextFrame();
        audio_.ClearCounts();
        Send::SendMsg(c.kind);
        EXPECT_EQ(audio_.TotalPlays(), c.sound.empty() ? 0u : 1u) << SendTypeName(c.kind);
        if (!c.sound.empty()) {
            EXPECT_EQ(audio_.PlayCount(c.sound), 1u) << SendTypeName(c.kind);
        }
    }
}

TEST_F(SoundMgrTest, EveryButtonClickTapsAndTheObserverGoesWithTheManager) {
    ClickAButton();
    EXPECT_EQ(audio_.PlayCount("tap"), 1u);
    SingletonRegistry::ResetForTest();
    // A new frame rules out the burst rule as the reason for the missing second tap.
    NextFrame();
    ClickAButton();
    EXPECT_EQ(audio_.PlayCount("tap"), 1u) << "no manager, no tap, no dangling listener";
}

TEST_F(SoundMgrTest, ABurstInOneFramePlaysOnceAndTheNextFramePlaysAgain) {
    for (int level = 0; level < 10; ++level) {
        Send::SendMsg(SendType::FloorUpgrade, int32_t{1}, int32_t{level});
    }
    EXPECT_EQ(audio_.PlayCount("upgrade"), 1u);
    NextFrame();
    Send::SendMsg(SendType::FloorUpgrade, int32_t{1}, int32_t{1});
    EXPECT_EQ(audio_.PlayCount("upgrade"), 2u);
}

TEST_F(SoundMgrTest, TheSoundsSwitchSilencesEverySoundAtOnce) {
    SettingsMgr::Instance().SetOpenSound(false);
    ClickAButton();
    for (SendType kind :
         {SendType::FactoryCoinCollect, SendType::ShowFlyCoin, SendType::FloorUpgrade,
          SendType::UnlockFloorSuccess, SendType::FloorPrestigeUpgrade, SendType::MissionComplete}) {
        Send::SendMsg(kind);
    }
    EXPECT_EQ(audio_.TotalPlays(), 0u);
    SettingsMgr::Instance().SetOpenSound(true);
    // The frame in which everything was silent is left behind, so the tap that follows stands on
    // its own.
    NextFrame();
    ClickAButton();
    EXPECT_EQ(audio_.PlayCount("tap"), 1u);
}

TEST_F(SoundMgrTest, TheMusicWaitsForTheMainScreenAndFollowsTheMusicSwitch) {
    // Stepping frames is what lets the manager look at the game state, and three of them show that
    // loading never starts the music.
    RunUiFrames(3);
    EXPECT_FALSE(audio_.MusicPlaying()) << "loading: quiet";
    GameStateMgr::Instance().curState = GameState::Main;
    RunUiFrames(1);
    EXPECT_TRUE(audio_.MusicPlaying());
    EXPECT_EQ(audio_.Music(), SoundMgr::MUSIC);

    SettingsMgr::Instance().SetOpenMusic(false);
    RunUiFrames(1);
    EXPECT_FALSE(audio_.MusicPlaying());
    SettingsMgr::Instance().SetOpenMusic(true);
    RunUiFrames(1);
    EXPECT_TRUE(audio_.MusicPlaying());
    EXPECT_EQ(audio_.PlayCount(SoundMgr::MUSIC), 2u) << "started once, brought back once";
}

TEST_F(SoundMgrTest, MusicSwitchedOffBeforeTheStartNeverPlays) {
    // The choice is stored before Init reads it, as for a player who switched the music off in an
    // earlier session.
    LocalSave::SetBool(SettingsMgr::MUSIC_KEY, false);
    SettingsMgr::Instance().Init();
    GameStateMgr::Instance().curState = GameState::Main;
    RunUiFrames(3);
    EXPECT_FALSE(audio_.MusicPlaying());
    EXPECT_EQ(audio_.TotalPlays(), 0u);
}

}  // namespace
}  // namespace pawtel
