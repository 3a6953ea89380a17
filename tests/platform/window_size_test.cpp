/*
 * Runs WindowSize::Parse over a table of texts and expects either the exact size or no value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/window_size.hpp"

namespace pawtel {
namespace {

TEST(WindowSize, ParsesWidthByHeightAndRefusesAnythingElse) {
    struct Case {
        std::string_view text;
        std::optional<WindowSize> size;
    };
    // 240 and 8192 are accepted while 239 and 8193 are not, so both limits are inclusive; the
    // eleven-digit width does not fit a 32-bit int and must be refused, not wrapped.
    const Case cases[] = {
        {"1280x720", WindowSize{1280, 720}},
        {"540x960", WindowSize{540, 960}},
        {"240x8192", WindowSize{240, 8192}},
        {"239x720", std::nullopt},
        {"1280x8193", std::nullopt},
        {"-1280x720", std::nullopt},
        {"1280X720", std::nullopt},
        {"1280x", std::nullopt},
        {"x720", std::nullopt},
        {"1280x720x2", std::nullopt},
        {"1280 x 720", std::nullopt},
        {"99999999999x720", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowSize::Parse(c.text), c.size) << c.text;
    }
}

}  // namespace
}  // namespace pawtel
