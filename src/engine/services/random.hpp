#pragma once

#include <cstdint>

namespace pawtel {

// The one source of randomness, seeded from --seed so that a run can be replayed.
class Random {
public:
    virtual ~Random() = default;
    virtual uint64_t NextBits() = 0;

    // Uniform in [0, 1).
    double Uniform01() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int RangeInt(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float RangeFloat(float minInclusive, float maxInclusive);
};

// xoshiro256** seeded through splitmix64: the same sequence on every machine and compiler,
// unlike the standard distributions.
class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed = 1) { Reseed(seed); }
    void Reseed(uint64_t seed);
    uint64_t NextBits() override;

private:
    uint64_t state_[4] = {};
};

}  // namespace pawtel
