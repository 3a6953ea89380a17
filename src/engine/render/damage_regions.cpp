/*
 * Gathers pixel boxes into a small set that never overlaps. A new box is grown by swallowing held
 * boxes until it overlaps none and a slot is free, and only then is it stored, so the area is a
 * plain sum with no pixel counted twice.
 */
#include "engine/render/damage_regions.hpp"

#include <limits>

namespace pawtel {

void DamageRegions::Add(PixelBox box) {
    if (box.Empty()) {
        return;
    }
    // Each pass either places the box or takes one held box into it, so this ends within
    // MAX_BOXES + 1 passes.
    for (;;) {
        int joined = FindOverlapping(box);
        if (joined < 0 && count_ < MAX_BOXES) {
            boxes_[static_cast<size_t>(count_++)] = box;
            return;
        }
        if (joined < 0) {
            joined = FindLeastWasteful(box);
        }
        box = box.Union(boxes_[static_cast<size_t>(joined)]);
        // The grown box may now reach boxes the smaller one missed, so it is searched for again
        // rather than stored at once.
        RemoveAt(joined);
    }
}

int64_t DamageRegions::Area() const {
    int64_t area = 0;
    for (const PixelBox& box : *this) {
        area += box.Area();
    }
    return area;
}

int DamageRegions::FindOverlapping(const PixelBox& box) const {
    for (int i = 0; i < count_; ++i) {
        if (boxes_[static_cast<size_t>(i)].Overlaps(box)) {
            return i;
        }
    }
    return -1;
}

int DamageRegions::FindLeastWasteful(const PixelBox& box) const {
    int best = 0;
    int64_t bestWaste = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < count_; ++i) {
        const PixelBox& held = boxes_[static_cast<size_t>(i)];
        // Two 10x10 boxes 10 pixels apart in a row need a 30x10 box, so joining them wastes 300 -
        // 100 - 100 = 100 pixels.
        const int64_t waste = held.Union(box).Area() - held.Area() - box.Area();
        if (waste < bestWaste) {
            bestWaste = waste;
            best = i;
        }
    }
    return best;
}

void DamageRegions::RemoveAt(int index) {
    boxes_[static_cast<size_t>(index)] = boxes_[static_cast<size_t>(count_ - 1)];
    --count_;
}

}  // namespace pawtel
