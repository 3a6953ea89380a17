#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "support/game_process.hpp"

namespace pawtel {
namespace {

constexpr const char* CASH_TEXT_PATH = "TopDataWindow/Root/up/BG/Coin/Text";

struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, &stbi_image_free};

    uint32_t At(int x, int y) const {
        const unsigned char* p = pixels.get() + 3 * (y * width + x);
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
};

Picture Load(const std::string& path) {
    Picture picture;
    int channels = 0;
    picture.pixels.reset(stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3));
    return picture;
}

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

    const Picture picture = Load(shot);
    ASSERT_NE(picture.pixels, nullptr) << "no readable screenshot at " << shot;
    std::set<uint32_t> colours;
    for (int y = 0; y < picture.height; y += 4) {
        for (int x = 0; x < picture.width; x += 4) {
            colours.insert(picture.At(x, y));
        }
    }
    EXPECT_GT(colours.size(), 20u) << "the frame looks blank";
    std::set<uint32_t> barColours;
    for (int y = 0; y < picture.height / 12; ++y) {
        for (int x = 0; x < picture.width; x += 2) {
            barColours.insert(picture.At(x, y));
        }
    }
    EXPECT_GT(barColours.size(), 10u) << "nothing drawn where the currency bar sits";
}

}  // namespace
}  // namespace pawtel
