/*
 * Compares the draws of two frames and collects the boxes where they differ. A frame runs Begin,
 * one Add per draw in painter's order, Changed, then Commit. Changed has to come before Commit,
 * because Commit swaps the lists and the new one takes the place of the one compared against.
 */
#include "engine/render/frame_damage.hpp"

#include <algorithm>

namespace pawtel {
namespace {

bool SameDraw(const FrameDamage::Footprint& a, const FrameDamage::Footprint& b) {
    return a.signature == b.signature && a.box.low == b.box.low && a.box.high == b.box.high;
}

}  // namespace

void FrameDamage::Begin(glm::ivec2 viewport) {
    viewport_ = viewport;
    current_.clear();
}

void FrameDamage::Add(uint64_t signature, Box box) {
    current_.push_back({signature, box});
}

size_t FrameDamage::StepsTo(const std::vector<Footprint>& list, size_t from, const Footprint& draw) {
    // The search covers from + 1 up to from + LOOKAHEAD; the caller has already compared the draw
    // at `from` itself.
    const size_t last = std::min(list.size(), from + LOOKAHEAD + 1);
    for (size_t i = from + 1; i < last; ++i) {
        if (SameDraw(list[i], draw)) {
            return i - from;
        }
    }
    return NOT_FOUND;
}

void FrameDamage::AddUnpaired(const std::vector<Footprint>& list, size_t first, size_t count) {
    const Box whole{{0, 0}, viewport_};
    for (size_t i = first; i < first + count; ++i) {
        // A draw wholly off screen gives an empty box here, which DamageRegions::Add drops.
        changed_.Add(list[i].box.Intersection(whole));
    }
}

// Walks both lists together. Equal draws pair; at a difference, the nearer of the two partners
// ahead decides whether draws came (skipped in the new list) or went (skipped in the old one), and
// with neither in sight both draws changed.
const DamageRegions& FrameDamage::Changed() {
    changed_.Clear();
    if (!previousValid_ || previousViewport_ != viewport_) {
        changed_.Add({{0, 0}, viewport_});
        return changed_;
    }
    size_t old = 0;
    size_t now = 0;
    while (old < previous_.size() && now < current_.size()) {
        if (SameDraw(previous_[old], current_[now])) {
            ++old;
            ++now;
            continue;
        }
        const size_t came = StepsTo(current_, now, previous_[old]);
        const size_t went = StepsTo(previous_, old, current_[now]);
        // NOT_FOUND is the largest size_t, so a partner found always beats one that is missing.
        // With old A B C and new A X B C, B meets X: came is 1 and went is NOT_FOUND, so only X's
        // box is added, and B and C pair up again.
        if (came != NOT_FOUND && came <= went) {
            AddUnpaired(current_, now, came);
            now += came;
        } else if (went != NOT_FOUND) {
            AddUnpaired(previous_, old, went);
            old += went;
        } else {
            AddUnpaired(previous_, old++, 1);
            AddUnpaired(current_, now++, 1);
        }
    }
    // At least one list is used up by now; what is left of the other has no partner.
    AddUnpaired(previous_, old, previous_.size() - old);
    AddUnpaired(current_, now, current_.size() - now);
    return changed_;
}

void FrameDamage::Commit() {
    std::swap(previous_, current_);
    previousViewport_ = viewport_;
    previousValid_ = true;
}

}  // namespace pawtel
