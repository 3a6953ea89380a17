/*
 * Checks which pixels must be redrawn when one frame's list of draws follows another's. A frame is
 * listed with Begin and then one Add per draw, in drawing order; Changed compares it with the last
 * committed frame, and Commit makes it the one to compare with next. A draw is known by a
 * signature and a box, and a changed signature, box or order can all cause damage. Hand-made cases
 * check the exact area, and random frames check that no differing pixel is missed.
 */
#include "engine/render/frame_damage.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace pawtel {
namespace {

using Box = FrameDamage::Box;
using Footprint = FrameDamage::Footprint;

constexpr glm::ivec2 VIEWPORT{540, 960};

// Lists a frame without committing it, so that the caller can ask Changed first.
void List(FrameDamage& damage, const std::vector<Footprint>& draws, glm::ivec2 viewport = VIEWPORT) {
    damage.Begin(viewport);
    for (const Footprint& draw : draws) {
        damage.Add(draw.signature, draw.box);
    }
}

bool InAny(const DamageRegions& regions, glm::ivec2 pixel) {
    for (const Box& box : regions) {
        if (box.Contains(pixel)) {
            return true;
        }
    }
    return false;
}

bool InAny(const std::vector<Box>& boxes, glm::ivec2 pixel) {
    for (const Box& box : boxes) {
        if (box.Contains(pixel)) {
            return true;
        }
    }
    return false;
}

// The pixels that differ between what was redrawn and what should have been, at most one named.
std::string Difference(const DamageRegions& regions, const std::vector<Box>& expected, glm::ivec2 viewport) {
    // Compared pixel by pixel, because the same area may be held as differently cut or joined
    // boxes. An empty result means both cover the same pixels.
    for (int y = 0; y < viewport.y; ++y) {
        for (int x = 0; x < viewport.x; ++x) {
            const bool redrawn = InAny(regions, {x, y});
            if (redrawn != InAny(expected, {x, y})) {
                return (redrawn ? "redrawn for nothing at " : "left unredrawn at ") + std::to_string(x) +
                       "," + std::to_string(y);
            }
        }
    }
    return "";
}

TEST(FrameDamage, OnlyTheDrawsThatChangedAreRedrawn) {
    // A draw that only moves keeps its signature, as `dog` and `movedDog` do, while one whose
    // content changes gets a new one, as `number` and `nextNumber` do.
    const Footprint sky{1, {{0, 0}, VIEWPORT}};
    const Footprint sign{2, {{10, 10}, {50, 30}}};
    const Footprint card{9, {{40, 20}, {80, 60}}};
    const Footprint dog{3, {{100, 100}, {140, 160}}};
    const Footprint movedDog{3, {{110, 100}, {150, 160}}};
    const Footprint lowDog{10, {{400, 800}, {440, 860}}};
    const Footprint movedLowDog{10, {{400, 806}, {440, 866}}};
    const Footprint number{4, {{300, 20}, {340, 40}}};
    const Footprint nextNumber{5, {{300, 20}, {350, 40}}};
    const Footprint banner{6, {{0, 900}, {540, 960}}};
    struct Case {
        const char* name;
        std::vector<Footprint> before;
        std::vector<Footprint> after;
        std::vector<Box> changed;
    };
    // A moved draw damages both places: x from 100 to 140 and from 110 to 150 join to 100 to 150.
    // When two draws change places, redrawing one is enough, since its box contains their overlap:
    // the sign and the card share (40, 20) to (50, 30), which lies inside the card. A box past the
    // window's edge is cut off at (540, 960).
    const Case cases[] = {
        {"nothing moved", {sky, sign, dog}, {sky, sign, dog}, {}},
        {"a draw moved: where it was and where it is",
         {sky, sign, dog, number},
         {sky, sign, movedDog, number},
         {{{100, 100}, {150, 160}}}},
        {"a text changed its digits",
         {sky, number, banner},
         {sky, nextNumber, banner},
         {{{300, 20}, {350, 40}}}},
        {"a draw came", {sky, sign, banner}, {sky, sign, dog, banner}, {dog.box}},
        {"a draw went", {sky, sign, dog, banner}, {sky, sign, banner}, {dog.box}},
        {"two draws apart changed places: one of them is drawn again",
         {sky, sign, dog},
         {sky, dog, sign},
         {dog.box}},
        {"two draws over each other changed places: where they overlap is drawn again",
         {sky, sign, card},
         {sky, card, sign},
         {card.box}},
        {"the sky changed colour", {sky, sign}, {{7, sky.box}, sign}, {{{0, 0}, VIEWPORT}}},
        {"what goes past the window is redrawn inside it",
         {sky},
         {sky, {8, {{500, 940}, {600, 1000}}}},
         {{{500, 940}, VIEWPORT}}},
        {"changes far apart stay apart, and what lies between them is kept",
         {sky, dog, number, sign, lowDog, banner},
         {sky, movedDog, number, sign, movedLowDog, banner},
         {{{100, 100}, {150, 160}}, {{400, 800}, {440, 866}}}},
        {"draws that came and went beside one that changed",
         {sky, sign, dog, number, banner},
         {sky, card, sign, movedDog, banner},
         {card.box, {{100, 100}, {150, 160}}, number.box}},
    };
    for (const Case& row : cases) {
        FrameDamage damage;
        List(damage, row.before);
        // Makes the first list the frame on show; without it there would be nothing to compare
        // with and the whole window would count as changed.
        damage.Commit();
        List(damage, row.after);
        // Checks both ways: a pixel left out fails, and so does one redrawn for nothing.
        EXPECT_EQ(Difference(damage.Changed(), row.changed, VIEWPORT), "") << row.name;
    }
}

TEST(FrameDamage, AFrameWithNothingOnShowBeforeItIsRedrawnWhole) {
    const std::vector<Footprint> frame{{1, {{10, 10}, {20, 20}}}};
    FrameDamage damage;
    List(damage, frame);
    // The only draw covers 10 by 10 pixels, yet the whole window is due, as nothing is known about
    // the rest of it.
    EXPECT_EQ(Difference(damage.Changed(), {{{0, 0}, VIEWPORT}}, VIEWPORT), "") << "first frame";
    damage.Commit();
    List(damage, frame);
    EXPECT_TRUE(damage.Changed().Empty()) << "the same frame again";
    // Forget drops the frame on show but not the one being listed, so Changed can be asked again
    // without listing it anew.
    damage.Forget();
    EXPECT_EQ(Difference(damage.Changed(), {{{0, 0}, VIEWPORT}}, VIEWPORT), "")
        << "after the pixels were lost";
    damage.Commit();
    // The draws are the same as in the committed frame; the new window size alone makes everything
    // due.
    List(damage, frame, {960, 540});
    EXPECT_EQ(Difference(damage.Changed(), {{{0, 0}, {960, 540}}}, {960, 540}), "") << "the window turned";
}

// Random frames on a small window: every pixel whose covering draws (signatures, in order)
// differ between two frames is redrawn, whatever came, went, moved or changed places.
TEST(FrameDamage, EveryPixelWhoseDrawsDifferIsRedrawn) {
    constexpr glm::ivec2 SMALL{48, 48};
    // A fixed seed, so that a failing trial can be run again.
    std::mt19937 random(21);
    auto anyBox = [&random] {
        // Corners run from -4 to 48, so boxes may cross an edge of the window or lie wholly
        // outside it.
        std::uniform_int_distribution<int> corner(-4, SMALL.x);
        std::uniform_int_distribution<int> side(1, 20);
        const glm::ivec2 low{corner(random), corner(random)};
        return Box{low, low + glm::ivec2(side(random), side(random))};
    };
    // What a pixel shows is decided by the draws covering it and their order, so two frames with
    // equal lists here look the same at that pixel.
    auto covering = [](const std::vector<Footprint>& draws, glm::ivec2 pixel) {
        std::vector<uint64_t> signatures;
        for (const Footprint& draw : draws) {
            if (draw.box.Contains(pixel)) {
                signatures.push_back(draw.signature);
            }
        }
        return signatures;
    };
    for (int trial = 0; trial < 300; ++trial) {
        // The first draw fills the window and is left alone by the edits, which pick positions
        // from 1 on.
        std::vector<Footprint> before{{1, {{0, 0}, SMALL}}};
        const int count = std::uniform_int_distribution<int>(0, 60)(random);
        for (int i = 0; i < count; ++i) {
            // Only eleven signatures for up to 60 draws, so many draws share one and cannot be
            // told apart by signature alone.
            before.push_back({std::uniform_int_distribution<uint64_t>(2, 12)(random), anyBox()});
        }
        std::vector<Footprint> after = before;
        const int edits = std::uniform_int_distribution<int>(0, 8)(random);
        // Stops when only the background is left, as the range from 1 to size - 1 would then be
        // empty.
        for (int edit = 0; edit < edits && after.size() > 1; ++edit) {
            const size_t at = std::uniform_int_distribution<size_t>(1, after.size() - 1)(random);
            switch (std::uniform_int_distribution<int>(0, 4)(random)) {
                case 0:
                    after[at].box = anyBox();
                    break;
                case 1:
                    after[at].signature += 100;
                    // Lifts the signature out of the range 2 to 12, so it matches no draw of the
                    // frame before.
                    break;
                case 2:
                    after.insert(after.begin() + static_cast<std::ptrdiff_t>(at), {50, anyBox()});
                    break;
                case 3:
                    after.erase(after.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                default:
                    // The last draw has no neighbour to change places with, so the edit then does
                    // nothing.
                    if (at + 1 < after.size()) {
                        std::swap(after[at], after[at + 1]);
                    }
                    break;
            }
        }
        FrameDamage damage;
        List(damage, before, SMALL);
        damage.Commit();
        List(damage, after, SMALL);
        const DamageRegions& changed = damage.Changed();
        for (int y = 0; y < SMALL.y; ++y) {
            for (int x = 0; x < SMALL.x; ++x) {
                // Checked one way only: a pixel redrawn without need is allowed here, while one
                // that differs and is left out fails.
                if (covering(before, {x, y}) != covering(after, {x, y})) {
                    ASSERT_TRUE(InAny(changed, {x, y})) << "trial " << trial << " pixel " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace pawtel
