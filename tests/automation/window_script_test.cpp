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
    const auto run = testing::RunScript("--data-dir " + data + "/save",
                                        std::string("wait 1\ncheat gold 2500\nwait 0.2\ntext ") +
                                            CASH_TEXT_PATH + "\nscreenshot " + shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("2.5K"), std::string::npos) << run.out;

    const testing::Screenshot picture(shot);
    ASSERT_TRUE(picture.Loaded()) << "no readable screenshot at " << shot;
    std::set<uint32_t> colours;
    for (int y = 0; y < picture.Height(); y += 4) {
        for (int x = 0; x < picture.Width(); x += 4) {
            colours.insert(picture.At(x, y));
        }
    }
    EXPECT_GT(colours.size(), 20u) << "the frame looks blank";
    std::set<uint32_t> barColours;
    for (int y = 0; y < picture.Height() / 12; ++y) {
        for (int x = 0; x < picture.Width(); x += 2) {
            barColours.insert(picture.At(x, y));
        }
    }
    EXPECT_GT(barColours.size(), 10u) << "nothing drawn where the currency bar sits";
}

}  // namespace
}  // namespace pawtel
