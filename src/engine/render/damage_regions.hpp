#pragma once

#include <array>

#include "engine/render/pixel_box.hpp"

namespace pawtel {

// The part of a picture to draw again, as a few boxes that never overlap (no pixel is drawn
// twice). A box that overlaps one held joins it, and the box around both is placed anew; once
// MAX_BOXES are held, a box that overlaps none joins the one whose box around both wastes the
// fewest pixels. Changes far apart so stay apart (the dogs of ten floors redraw a band around
// each floor's dogs, not the building between them), while the passes over a frame's draws stay
// few.
class DamageRegions {
  public:
    static constexpr int MAX_BOXES = 32;

    void Clear() { count_ = 0; }
    void Add(PixelBox box);
    const PixelBox* begin() const { return boxes_.data(); }
    const PixelBox* end() const { return boxes_.data() + count_; }
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    int64_t Area() const;

  private:
    int FindOverlapping(const PixelBox& box) const;
    int FindLeastWasteful(const PixelBox& box) const;
    // The last box takes its place: the order of the boxes means nothing.
    void RemoveAt(int index);

    std::array<PixelBox, MAX_BOXES> boxes_{};
    int count_ = 0;
};

}  // namespace pawtel
