#include "engine/render/frame_damage.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pawtel {
namespace {

using Box = FrameDamage::Box;
using Footprint = FrameDamage::Footprint;

constexpr glm::ivec2 VIEWPORT{540, 960};

void List(FrameDamage& damage, const std::vector<Footprint>& draws, glm::ivec2 viewport = VIEWPORT) {
    damage.Begin(viewport);
    for (const Footprint& draw : draws) {
        damage.Add(draw.signature, draw.box);
    }
}

bool Same(const Box& a, const Box& b) {
    return (a.Empty() && b.Empty()) || (a.low == b.low && a.high == b.high);
}

TEST(FrameDamage, OnlyWhatChangedBetweenTheUnchangedEndsIsRedrawn) {
    const Footprint sky{1, {{0, 0}, VIEWPORT}};
    const Footprint sign{2, {{10, 10}, {50, 30}}};
    const Footprint dog{3, {{100, 100}, {140, 160}}};
    const Footprint movedDog{3, {{110, 100}, {150, 160}}};
    const Footprint number{4, {{300, 20}, {340, 40}}};
    const Footprint nextNumber{5, {{300, 20}, {350, 40}}};
    const Footprint banner{6, {{0, 900}, {540, 960}}};
    struct Case {
        const char* name;
        std::vector<Footprint> before;
        std::vector<Footprint> after;
        Box changed;
    };
    const Case cases[] = {
        {"nothing moved", {sky, sign, dog}, {sky, sign, dog}, {}},
        {"a draw moved: where it was and where it is",
         {sky, sign, dog, number},
         {sky, sign, movedDog, number},
         {{100, 100}, {150, 160}}},
        {"a text changed its digits",
         {sky, number, banner},
         {sky, nextNumber, banner},
         {{300, 20}, {350, 40}}},
        {"a draw came", {sky, sign, banner}, {sky, sign, dog, banner}, dog.box},
        {"a draw went", {sky, sign, dog, banner}, {sky, sign, banner}, dog.box},
        {"two draws changed places in the order", {sky, sign, dog}, {sky, dog, sign}, {{10, 10}, {140, 160}}},
        {"the sky changed colour", {sky, sign}, {{7, sky.box}, sign}, {{0, 0}, VIEWPORT}},
        {"what goes past the window is redrawn inside it",
         {sky},
         {sky, {8, {{500, 940}, {600, 1000}}}},
         {{500, 940}, VIEWPORT}},
    };
    for (const Case& row : cases) {
        FrameDamage damage;
        List(damage, row.before);
        damage.Commit();
        List(damage, row.after);
        const Box changed = damage.Changed();
        EXPECT_TRUE(Same(changed, row.changed)) << row.name << ": " << changed.low.x << "," << changed.low.y
                                                << " " << changed.high.x << "," << changed.high.y;
    }
}

TEST(FrameDamage, AFrameWithNothingOnShowBeforeItIsRedrawnWhole) {
    const std::vector<Footprint> frame{{1, {{10, 10}, {20, 20}}}};
    FrameDamage damage;
    List(damage, frame);
    EXPECT_TRUE(Same(damage.Changed(), {{0, 0}, VIEWPORT})) << "first frame";
    damage.Commit();
    List(damage, frame);
    EXPECT_TRUE(damage.Changed().Empty()) << "the same frame again";
    damage.Forget();
    EXPECT_TRUE(Same(damage.Changed(), {{0, 0}, VIEWPORT})) << "after the pixels were lost";
    damage.Commit();
    List(damage, frame, {960, 540});
    EXPECT_TRUE(Same(damage.Changed(), {{0, 0}, {960, 540}})) << "the window turned";
}

}  // namespace
}  // namespace pawtel
