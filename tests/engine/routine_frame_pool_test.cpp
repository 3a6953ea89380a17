/*
 * Checks that a frame given back to the pool is handed out again to the next request of the same
 * size class, and to no other class.
 */
#include "engine/routines/routine_frame_pool.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace pawtel {
namespace {

struct ReuseCase {
    const char* frames;
    size_t given;
    size_t taken;
    bool reused;
};

TEST(RoutineFramePoolTest, AFrameGivenBackServesTheNextFrameOfItsClassOnly) {
    constexpr size_t LARGEST = RoutineFramePool::CLASS_BYTES * RoutineFramePool::CLASS_COUNT;
    const ReuseCase cases[] = {
        {"the same size", 200, 200, true},
        {"a smaller size of the same class", 256, 193, true},
        {"the next class up", 192, 193, false},
        {"an empty frame beside a one-byte one", 0, 1, true},
        {"the largest class", LARGEST, LARGEST - 1, true},
    };
    for (const ReuseCase& c : cases) {
        void* given = RoutineFramePool::Take(c.given);
        // Filling the full requested size makes use of the whole block, not just its address.
        std::memset(given, 0xAB, c.given);
        RoutineFramePool::Give(given, c.given);
        void* taken = RoutineFramePool::Take(c.taken);
        EXPECT_EQ(taken == given, c.reused) << c.frames;
        std::memset(taken, 0xCD, c.taken);
        RoutineFramePool::Give(taken, c.taken);
        // A request from another class must leave the returned frame waiting. Taking it proves
        // that, and giving it back leaves the pool as it was for the next row.
        if (!c.reused) {
            EXPECT_EQ(RoutineFramePool::Take(c.given), given) << c.frames << ": still kept for its class";
            RoutineFramePool::Give(given, c.given);
        }
    }
}

}  // namespace
}  // namespace pawtel
