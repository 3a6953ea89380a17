#pragma once

#include <cstddef>

namespace pawtel {

// The memory of routine frames. A frame given back is kept on a free list of its size class and
// handed to the next routine of that class, so that starting routines in steady play (a floor's
// payout round, a delayed call) allocates nothing. Frames larger than the largest class come
// from the heap as usual. Routines run on the main thread only.
class RoutineFramePool {
  public:
    static constexpr std::size_t CLASS_BYTES = 64;
    static constexpr std::size_t CLASS_COUNT = 32;

    static void* Take(std::size_t bytes);
    static void Give(void* frame, std::size_t bytes) noexcept;
};

}  // namespace pawtel
