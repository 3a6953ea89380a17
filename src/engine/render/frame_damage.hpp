#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace pawtel {

// The part of the picture that changed since the frame before. Each frame lists what it draws in
// painter's order, one footprint per draw: a signature of everything that decides its pixels and
// the pixel box it covers. Draws that open and close both lists unchanged leave their pixels as
// they were; everything between them, in the old list and the new, is redrawn. A pixel outside
// that area is covered by the same draws in the same order in both frames, so it keeps its colour.
class FrameDamage {
  public:
    // Pixels from `low` (inclusive) to `high` (exclusive); empty when high is not above low.
    struct Box {
        glm::ivec2 low{0};
        glm::ivec2 high{0};
        bool Empty() const { return high.x <= low.x || high.y <= low.y; }
    };
    struct Footprint {
        uint64_t signature = 0;
        Box box;
    };

    // Starts the list of a new frame drawn on a `viewport` of pixels.
    void Begin(glm::ivec2 viewport);
    void Add(uint64_t signature, Box box);
    // The box holding every pixel that may differ from the frame listed before, within the
    // viewport; the whole viewport after Forget or when the viewport changed.
    Box Changed() const;
    // The frame before is no longer on show (its pixels were lost or its art was replaced).
    void Forget() { previousValid_ = false; }
    // The frame listed since Begin is the one on show now.
    void Commit();

  private:
    static void Grow(Box& into, const Box& box);

    glm::ivec2 viewport_{0};
    glm::ivec2 previousViewport_{0};
    std::vector<Footprint> current_;
    std::vector<Footprint> previous_;
    bool previousValid_ = false;
};

}  // namespace pawtel
