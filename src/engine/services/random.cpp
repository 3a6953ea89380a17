/*
 * Produces a repeatable stream of 64-bit values from a seed and maps such values onto integer and
 * float ranges.
 */
#include "engine/services/random.hpp"

namespace pawtel {
namespace {

// Needs bits from 1 to 63; a shift by 64 would be undefined.
uint64_t RotateLeft(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

int Random::RangeInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first, because the span of two ints can overflow int. For [-2, 3) the span is 5, so
    // bits of 7 give -2 + 2 = 0.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextBits() % span));
}

float Random::RangeFloat(float minInclusive, float maxInclusive) {
    return minInclusive + static_cast<float>(Uniform01()) * (maxInclusive - minInclusive);
}

void SeededRandom::Reseed(uint64_t seed) {
    uint64_t mixer = seed;
    for (uint64_t& word : state_) {
        word = SplitMix64(mixer);
    }
}

uint64_t SeededRandom::NextBits() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // Taken before state_[1] changes below; the order of these updates defines the sequence.
    const uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

}  // namespace pawtel
