#pragma once

#include <cstdint>
#include <limits>

namespace pawtel::StampMath {

// Sums and differences of 64-bit time stamps and durations that hold at the ends of the range
// instead of wrapping: a stamp read from a damaged save or a clock set to an absurd year must
// give an absurdly long or short time, never undefined behaviour or a sign flipped by overflow.
inline int64_t Add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

inline int64_t Sub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return difference;
}

}  // namespace pawtel::StampMath
