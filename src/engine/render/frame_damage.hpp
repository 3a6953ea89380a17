#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/damage_regions.hpp"
#include "engine/render/pixel_box.hpp"

namespace pawtel {

// The part of the picture that changed since the frame before. Each frame lists what it draws in
// painter's order, one footprint per draw: a signature of everything that decides its pixels and
// the pixel box it covers. The two lists are paired up draw by draw, equal draws with equal, in
// order (an order-keeping pairing: what came, what went and what changed stays unpaired), and the
// boxes of the unpaired draws are what is drawn again. A pixel outside them is covered in both
// frames by paired draws only, the same ones in the same order, so it keeps its colour.
class FrameDamage {
  public:
    using Box = PixelBox;
    struct Footprint {
        uint64_t signature = 0;
        Box box;
    };

    // Starts the list of a new frame drawn on a `viewport` of pixels.
    void Begin(glm::ivec2 viewport);
    void Add(uint64_t signature, Box box);
    // Every pixel that may differ from the frame listed before, within the viewport; the whole
    // viewport after Forget or when the viewport changed.
    const DamageRegions& Changed();
    // The frame before is no longer on show (its pixels were lost or its art was replaced).
    void Forget() { previousValid_ = false; }
    // The frame listed since Begin is the one on show now.
    void Commit();

  private:
    // How far ahead a draw's partner is looked for: further than what one frame usually adds or
    // drops between two draws that stay, and few enough compares for a frame where all changed.
    static constexpr size_t LOOKAHEAD = 32;
    static constexpr size_t NOT_FOUND = static_cast<size_t>(-1);

    // Steps from `from` to the next draw of `list` equal to `draw`, within LOOKAHEAD.
    static size_t StepsTo(const std::vector<Footprint>& list, size_t from, const Footprint& draw);
    void AddUnpaired(const std::vector<Footprint>& list, size_t first, size_t count);

    glm::ivec2 viewport_{0};
    glm::ivec2 previousViewport_{0};
    std::vector<Footprint> current_;
    std::vector<Footprint> previous_;
    bool previousValid_ = false;
    DamageRegions changed_;
};

}  // namespace pawtel
