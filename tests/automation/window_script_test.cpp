#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "support/game_process.hpp"
#include "support/screenshot.hpp"

namespace pawtel {
namespace {

constexpr const char* CASH_TEXT_PATH = "TopDataWindow/Root/up/BG/Coin/Text";

// The real window under the test display: the game boots, the wallet's cash reaches the currency
// bar's text, and the picture shows more than a cleared screen.
TEST(WindowScript, TheCurrencyBarShowsTheWalletOnADrawnFrame) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display (make test runs the suite under a virtual X server)";
    }
    const std::string data = testing::FreshDirectory("window-script");
    const std::string shot = data + "/frame.png";
    // The save gets a folder of its own beside the picture. The short wait after the cheat lets
    // the bar take up the new amount before it is read and photographed.
    const auto run = testing::RunScript("--data-dir " + data + "/save",
                                        std::string("wait 1\ncheat gold 2500\nwait 0.2\ntext ") +
                                            CASH_TEXT_PATH + "\nscreenshot " + shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("2.5K"), std::string::npos) << run.out;

    const testing::Screenshot picture(shot);
    ASSERT_TRUE(picture.Loaded()) << "no readable screenshot at " << shot;
    std::set<uint32_t> colours;
    // Every fourth pixel both ways is enough to tell a drawn frame from a blank one: at 540 by 960
    // that is 135 * 240 = 32400 samples instead of 518400.
    for (int y = 0; y < picture.Height(); y += 4) {
        for (int x = 0; x < picture.Width(); x += 4) {
            colours.insert(picture.At(x, y));
        }
    }
    EXPECT_GT(colours.size(), 20u) << "the frame looks blank";
    std::set<uint32_t> barColours;
    // Only the top twelfth is searched, 80 of 960 rows, so a drawn room lower down cannot hide a
    // missing bar. The strip is small, hence the denser sampling and the lower threshold.
    for (int y = 0; y < picture.Height() / 12; ++y) {
        for (int x = 0; x < picture.Width(); x += 2) {
            barColours.insert(picture.At(x, y));
        }
    }
    EXPECT_GT(barColours.size(), 10u) << "nothing drawn where the currency bar sits";
}

// The settings switch and F11 switch the real window, and the choice outlives a restart: every
// screenshot is as large as the window's drawable at that moment.
TEST(WindowScript, FullScreenFollowsTheSwitchAndF11AndIsKeptAcrossARestart) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display (make test runs the suite under a virtual X server)";
    }
    const std::string data = testing::FreshDirectory("window-full-screen");
    const std::string save = "--data-dir " + data + "/save";
    const std::string showSwitch = "text SettingWindow/Root/BG/FullScreen/btnToggle/Text\n";
    const auto shot = [&](const std::string& name) {
        // The window system answers a switch in its own time; on a loaded machine that can take
        // more than a few frames, so each shot waits a full second of frames for it.
        return "frames 60\nscreenshot " + data + "/" + name + ".png\n";
    };
    const auto first = testing::RunScript(
        save, "wait 1\n" + shot("windowed") + "tap MainWindow/Root/btnSetting\nframes 20\n" +
                  "tap SettingWindow/Root/BG/FullScreen/btnToggle\n" + showSwitch + shot("switched_on"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto second =
        testing::RunScript(save, "wait 1\n" + shot("restarted") + "key f11\n" + shot("f11_off") +
                                     "tap MainWindow/Root/btnSetting\nframes 20\n" + showSwitch);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(first.out.find("On"), std::string::npos) << first.out;
    EXPECT_NE(second.out.find("Off"), std::string::npos) << second.out;

    const testing::Screenshot windowed(data + "/windowed.png");
    ASSERT_TRUE(windowed.Loaded());
    EXPECT_EQ(windowed.Width(), 540);
    EXPECT_EQ(windowed.Height(), 960);
    for (const char* name : {"switched_on", "restarted"}) {
        const testing::Screenshot full(data + "/" + name + ".png");
        ASSERT_TRUE(full.Loaded()) << name;
        // The test display is larger than the window both ways.
        EXPECT_GT(full.Width(), windowed.Width()) << name;
        EXPECT_GT(full.Height(), windowed.Height()) << name;
    }
    const testing::Screenshot back(data + "/f11_off.png");
    ASSERT_TRUE(back.Loaded());
    EXPECT_EQ(back.Width(), windowed.Width());
    EXPECT_EQ(back.Height(), windowed.Height());
}

}  // namespace
}  // namespace pawtel
