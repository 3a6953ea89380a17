#include "engine/render/skyline_packer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pawtel {
namespace {

bool Overlap(const SkylinePacker::Slot& a, const SkylinePacker::Slot& b, int padding) {
    const glm::ivec2 aLow = a.topLeft - padding, aHigh = a.topLeft + a.size + padding;
    const glm::ivec2 bLow = b.topLeft, bHigh = b.topLeft + b.size;
    return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
}

TEST(SkylinePacker, PackedSlotsStayInsideThePageWithTheirPaddingFree) {
    constexpr int PADDING = 1;
    SkylinePacker packer({256, 256}, PADDING);
    std::vector<SkylinePacker::Slot> slots;
    // Mixed sizes, as icons, glyphs and panels come.
    for (int i = 0; i < 200; ++i) {
        const glm::ivec2 size{8 + (i * 37) % 60, 6 + (i * 53) % 40};
        if (auto slot = packer.Insert(size)) {
            EXPECT_EQ(slot->size, size);
            slots.push_back(*slot);
        }
    }
    ASSERT_GT(slots.size(), 20u);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_GE(slots[i].topLeft.x, PADDING);
        EXPECT_GE(slots[i].topLeft.y, PADDING);
        EXPECT_LE(slots[i].topLeft.x + slots[i].size.x + PADDING, 256);
        EXPECT_LE(slots[i].topLeft.y + slots[i].size.y + PADDING, 256);
        for (size_t j = i + 1; j < slots.size(); ++j) {
            EXPECT_FALSE(Overlap(slots[i], slots[j], PADDING)) << i << " and " << j;
        }
    }
}

// Small items go beside a tall one instead of below it, so the rows in use (and the texture that
// holds them) stay as few as the items need.
TEST(SkylinePacker, SmallItemsFillTheColumnsBesideATallOne) {
    SkylinePacker packer({256, 1024}, 1);
    ASSERT_TRUE(packer.Insert({100, 200}).has_value());
    for (int i = 0; i < 36; ++i) {
        const std::optional<SkylinePacker::Slot> slot = packer.Insert({20, 20});
        ASSERT_TRUE(slot.has_value()) << i;
        EXPECT_GE(slot->topLeft.x, 102) << i << ": beside the tall one";
    }
    EXPECT_EQ(packer.UsedRows(), 202);
    packer.Clear();
    EXPECT_EQ(packer.UsedRows(), 0);
}

TEST(SkylinePacker, RefusesWhatCannotFitAndKeepsPacking) {
    SkylinePacker packer({64, 64}, 1);
    struct Case {
        glm::ivec2 size;
        bool fits;
    };
    const Case cases[] = {
        {{63, 10}, false},  // wider than the page once padded
        {{10, 63}, false},  // taller
        {{0, 10}, false},   // empty
        {{-4, 10}, false},  // negative
        {{62, 62}, true},   // exactly the page
    };
    for (const Case& row : cases) {
        packer.Clear();
        EXPECT_EQ(packer.Insert(row.size).has_value(), row.fits) << row.size.x << "x" << row.size.y;
        EXPECT_EQ(packer.FitsEmptyPage(row.size), row.fits);
    }
    // A full page refuses, and takes items again once cleared.
    EXPECT_FALSE(packer.Insert({4, 4}).has_value());
    packer.Clear();
    EXPECT_TRUE(packer.Insert({4, 4}).has_value());
}

}  // namespace
}  // namespace pawtel
