/*
 * Checks a packer that places rectangles on a fixed-size page with free padding around them. One
 * test fills a page with mixed sizes and compares the accepted slots pairwise; the other covers
 * sizes that can or cannot fit and reuse after clearing.
 */
#include "engine/render/shelf_packer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pawtel {
namespace {

// Growing a alone is enough to demand one padding's width between the two. With padding 1, a slot
// at x = 1 of width 8 reaches to 10, so a neighbour may start at 10 but not at 9.
bool Overlap(const ShelfPacker::Slot& a, const ShelfPacker::Slot& b, int padding) {
    const glm::ivec2 aLow = a.topLeft - padding, aHigh = a.topLeft + a.size + padding;
    const glm::ivec2 bLow = b.topLeft, bHigh = b.topLeft + b.size;
    return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
}

TEST(ShelfPacker, PackedSlotsStayInsideThePageWithTheirPaddingFree) {
    constexpr int PADDING = 1;
    ShelfPacker packer({256, 256}, PADDING);
    std::vector<ShelfPacker::Slot> slots;
    // Mixed sizes, as icons, glyphs and panels come.
    for (int i = 0; i < 200; ++i) {
        const glm::ivec2 size{8 + (i * 37) % 60, 6 + (i * 53) % 40};
        if (auto slot = packer.Insert(size)) {
            EXPECT_EQ(slot->size, size);
            slots.push_back(*slot);
        }
    }
    // Without this floor, a packer that refused nearly everything would pass the loops below with
    // little to compare.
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

TEST(ShelfPacker, RefusesWhatCannotFitAndKeepsPacking) {
    ShelfPacker packer({64, 64}, 1);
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
    // The last row is left in place on purpose: 62 plus 1 of padding on each side fills all 64
    // pixels, so the insert after the loop meets a full page.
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
