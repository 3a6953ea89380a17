#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace pawtel {

// Pixels from `low` (inclusive) to `high` (exclusive); empty when high is not above low.
struct PixelBox {
    glm::ivec2 low{0};
    glm::ivec2 high{0};

    bool Empty() const { return high.x <= low.x || high.y <= low.y; }
    int64_t Area() const {
        return Empty() ? 0 : static_cast<int64_t>(high.x - low.x) * static_cast<int64_t>(high.y - low.y);
    }
    PixelBox Intersection(const PixelBox& other) const {
        return {glm::max(low, other.low), glm::min(high, other.high)};
    }
    bool Overlaps(const PixelBox& other) const { return !Intersection(other).Empty(); }
    // The smallest box holding both; an empty box adds nothing.
    PixelBox Union(const PixelBox& other) const {
        if (other.Empty()) {
            return *this;
        }
        if (Empty()) {
            return other;
        }
        return {glm::min(low, other.low), glm::max(high, other.high)};
    }
    bool Contains(glm::ivec2 pixel) const {
        return pixel.x >= low.x && pixel.y >= low.y && pixel.x < high.x && pixel.y < high.y;
    }
};

}  // namespace pawtel
