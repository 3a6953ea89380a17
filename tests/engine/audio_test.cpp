/*
 * Runs a table of actions taken between Suspend and Resume, each row on a fresh NullAudio. A row's
 * callback acts on the suspended audio, and after Resume the loop compares whether the track plays
 * and how often it was started with what the row expects.
 */
#include "engine/services/audio.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace pawtel {
namespace {

constexpr std::string_view TRACK = "bgm";

// What happens while the game is left, and what is heard once it comes back.
TEST(AudioWhileLeft, NothingIsHeardAndComingBackRespectsTheMusicSwitch) {
    struct Case {
        const char* name;
        bool playingBefore;
        std::function<void(Audio&)> whileLeft;
        bool heardAfter;
        size_t trackStarts;  // a paused track carries on; it is not started again
    };
    const Case cases[] = {
        {"the track carries on", true, [](Audio&) {}, true, 1},
        {"switched off while away", true, [](Audio& a) { a.SetMusicOn(false); }, false, 1},
        {"switched off and on again", true,
         [](Audio& a) {
             // Switching off gives up the paused track, so switching on again needs a new start:
             // one before leaving and one more make 2.
             a.SetMusicOn(false);
             a.SetMusicOn(true);
         },
         true, 2},
        {"stopped while away", true, [](Audio& a) { a.StopMusic(); }, false, 1},
        {"asked for while away", false, [](Audio& a) { a.PlayMusic(TRACK, true); }, true, 1},
        {"asked for with the switch off", false,
         [](Audio& a) {
             a.SetMusicOn(false);
             a.PlayMusic(TRACK, true);
         },
         false, 0},
        {"left and back twice over", true,
         [](Audio& a) {
             a.Suspend();
             a.Resume();
             a.Suspend();
         },
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NullAudio audio;
        if (c.playingBefore) {
            audio.PlayMusic(TRACK, true);
        }
        audio.Suspend();
        // Repeated on purpose: a second Suspend must not forget what was playing, and the second
        // Resume below must not start the track again, which would raise its play count.
        audio.Suspend();
        EXPECT_TRUE(audio.Suspended());
        c.whileLeft(audio);
        EXPECT_FALSE(audio.MusicPlaying());
        audio.PlaySound("tap");
        EXPECT_EQ(audio.PlayCount("tap"), 0u) << "a sound while away is dropped";

        audio.Resume();
        audio.Resume();
        EXPECT_FALSE(audio.Suspended());
        EXPECT_EQ(audio.MusicPlaying(), c.heardAfter);
        // PlayCount tells a resumed track from a restarted one, which MusicPlaying alone can't.
        EXPECT_EQ(audio.PlayCount(TRACK), c.trackStarts);
        audio.PlaySound("tap");
        EXPECT_EQ(audio.PlayCount("tap"), 1u) << "sounds play again once back";
    }
}

}  // namespace
}  // namespace pawtel
