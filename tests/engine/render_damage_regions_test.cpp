/*
 * Checks the small bounded set of pixel boxes that stands for the damaged parts of a picture. Add
 * joins boxes that overlap, and once the set is full it joins the new box to the one where this
 * wastes the fewest pixels. The first test compares the resulting boxes with a table; the second
 * adds many boxes and checks that the bound holds, that no two held boxes overlap and that no
 * added box is lost.
 */
#include "engine/render/damage_regions.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pawtel {
namespace {

// A 10-pixel square whose top-left corner is at (x, y).
PixelBox Square(int x, int y) {
    return {{x, y}, {x + 10, y + 10}};
}

TEST(DamageRegions, OverlappingBoxesJoinAndFarOnesStayApart) {
    struct Case {
        const char* name;
        std::vector<PixelBox> added;
        std::vector<PixelBox> held;
    };
    std::vector<PixelBox> eachFloor;
    std::vector<PixelBox> eachFloorHeld;
    // Placed 100 pixels apart so that none overlap, these fill the set exactly to its limit.
    for (int floor = 0; floor < DamageRegions::MAX_BOXES; ++floor) {
        eachFloor.push_back(Square(0, floor * 100));
        eachFloorHeld.push_back(Square(0, floor * 100));
    }
    std::vector<PixelBox> oneTooMany = eachFloor;
    std::vector<PixelBox> oneTooManyHeld = eachFloorHeld;
    // Beside the third floor's box: the box around those two wastes least.
    oneTooMany.push_back(Square(15, 200));
    // The join covers 25 by 10 = 250 pixels for two boxes of 100, wasting 50. Any other floor's
    // box is at least 100 pixels away and would waste far more.
    oneTooManyHeld[2] = {{0, 200}, {25, 210}};
    // The high corner is exclusive, which is why squares sharing the edge x = 10 stay apart. In
    // the growing join, the added box meets only the first one; their union reaches (35, 40) and
    // so runs over the square at (30, 30), which must then be joined too.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"an empty box is nothing", {{{5, 5}, {5, 20}}}, {}},
        {"two apart", {Square(0, 0), Square(50, 50)}, {Square(0, 0), Square(50, 50)}},
        {"two over each other", {Square(0, 0), Square(5, 5)}, {{{0, 0}, {15, 15}}}},
        {"one inside another", {{{0, 0}, {40, 40}}, Square(10, 10)}, {{{0, 0}, {40, 40}}}},
        {"touching edges are apart", {Square(0, 0), Square(10, 0)}, {Square(0, 0), Square(10, 0)}},
        {"a box that joins two joins the box around the three",
         {Square(0, 0), Square(30, 0), {{5, 2}, {35, 4}}},
         {{{0, 0}, {40, 10}}}},
        {"a join that grows over a third box takes it in too",
         {{{0, 0}, {10, 40}}, Square(30, 30), {{5, 5}, {35, 8}}},
         {{{0, 0}, {40, 40}}}},
        {"as many as are held apart", eachFloor, eachFloorHeld},
        {"one more joins the one it wastes fewest pixels with", oneTooMany, oneTooManyHeld},
    };
    for (const Case& row : cases) {
        DamageRegions regions;
        for (const PixelBox& box : row.added) {
            regions.Add(box);
        }
        int64_t area = 0;
        for (const PixelBox& box : row.held) {
            area += box.Area();
        }
        // Equal counts, with each expected box found below, compare the two sets without depending
        // on the order in which boxes are held.
        ASSERT_EQ(regions.Count(), static_cast<int>(row.held.size())) << row.name;
        EXPECT_EQ(regions.Area(), area) << row.name;
        for (const PixelBox& box : row.held) {
            bool found = false;
            for (const PixelBox& kept : regions) {
                found = found || (kept.low == box.low && kept.high == box.high);
            }
            EXPECT_TRUE(found) << row.name << ": " << box.low.x << "," << box.low.y;
        }
    }
}

// However many boxes come, at most MAX_BOXES are held, none overlap, and each box added lies
// inside one held.
TEST(DamageRegions, ManyBoxesFitTheBoundWithoutOverlapOrLoss) {
    DamageRegions regions;
    std::vector<PixelBox> added;
    for (int i = 0; i < 200; ++i) {
        // The multipliers and remainders scatter the boxes the same way on each run, with widths
        // from 8 to 20 and a height of 6.
        const PixelBox box{{(i * 37) % 500, (i * 91) % 900},
                           {(i * 37) % 500 + 8 + i % 13, (i * 91) % 900 + 6}};
        regions.Add(box);
        added.push_back(box);
    }
    ASSERT_LE(regions.Count(), DamageRegions::MAX_BOXES);
    for (const PixelBox* a = regions.begin(); a != regions.end(); ++a) {
        // Starting after `a` tests each pair once and keeps a box from being compared with itself.
        for (const PixelBox* b = a + 1; b != regions.end(); ++b) {
            EXPECT_FALSE(a->Overlaps(*b));
        }
    }
    for (const PixelBox& box : added) {
        bool inside = false;
        for (const PixelBox& held : regions) {
            // A box lies inside another exactly when their union is no larger than the other.
            inside = inside || (held.Union(box).low == held.low && held.Union(box).high == held.high);
        }
        EXPECT_TRUE(inside) << box.low.x << "," << box.low.y;
    }
    regions.Clear();
    EXPECT_TRUE(regions.Empty());
}

}  // namespace
}  // namespace pawtel
