/*
 * Packs padded rectangles into a page by tracking how deep each run of columns is filled. Insert
 * tries the left edge of each run, takes the place with the highest top and then raises the
 * skyline there. The runs always cover the full page width from left to right without gaps or
 * overlaps, and the searches rely on that.
 */
#include "engine/render/skyline_packer.hpp"

#include <algorithm>

namespace pawtel {

SkylinePacker::SkylinePacker(glm::ivec2 pageSize, int padding)
    : pageSize_(glm::max(pageSize, glm::ivec2(1))), padding_(padding < 0 ? 0 : padding) {
    Clear();
}

bool SkylinePacker::FitsEmptyPage(glm::ivec2 size) const {
    return size.x > 0 && size.y > 0 && size.x + 2 * padding_ <= pageSize_.x &&
           size.y + 2 * padding_ <= pageSize_.y;
}

void SkylinePacker::Clear() {
    skyline_.assign(1, Run{0, pageSize_.x, 0});
    usedRows_ = 0;
}

std::optional<SkylinePacker::Slot> SkylinePacker::Insert(glm::ivec2 size) {
    if (!FitsEmptyPage(size)) {
        return std::nullopt;
    }
    const glm::ivec2 padded = size + 2 * padding_;
    const std::optional<Place> place = BestPlace(padded);
    if (!place) {
        return std::nullopt;
    }
    // Read before Fill, which changes or erases the run that `place` points to by index.
    const Slot slot{{skyline_[place->run].x + padding_, place->top + padding_}, size};
    Fill(*place, padded);
    return slot;
}

std::optional<int> SkylinePacker::RestingTop(size_t first, int width) const {
    if (skyline_[first].x + width > pageSize_.x) {
        return std::nullopt;
    }
    int top = 0;
    int covered = 0;
    // Cannot run past the last run: the check above ensures the width fits, and the runs reach the
    // page's right edge.
    for (size_t run = first; covered < width; ++run) {
        top = std::max(top, skyline_[run].depth);
        covered += skyline_[run].width;
    }
    return top;
}

std::optional<SkylinePacker::Place> SkylinePacker::BestPlace(glm::ivec2 padded) const {
    std::optional<Place> best;
    for (size_t run = 0; run < skyline_.size(); ++run) {
        const std::optional<int> top = RestingTop(run, padded.x);
        if (!top) {
            // Later runs start further right, so none of them can fit either.
            break;
        }
        // The strict comparison keeps the leftmost of equally high places.
        if (*top + padded.y <= pageSize_.y && (!best || *top < best->top)) {
            best = Place{run, *top};
        }
    }
    return best;
}

// The item's columns become one run filled to its bottom; the runs it covers shrink or go, and a
// neighbour filled to the same row joins it.
void SkylinePacker::Fill(const Place& place, glm::ivec2 padded) {
    const int left = skyline_[place.run].x;
    const int right = left + padded.x;
    const int bottom = place.top + padded.y;
    auto first = skyline_.begin() + static_cast<std::ptrdiff_t>(place.run);
    auto last = first;
    while (last != skyline_.end() && last->x + last->width <= right) {
        ++last;
    }
    // The last run is only partly covered, so it keeps just its columns right of the item. On an
    // empty page 100 wide, a padded 20x12 item turns {0, 100, 0} into {0, 20, 12} and {20, 80, 0}.
    if (last != skyline_.end() && last->x < right) {
        last->width -= right - last->x;
        last->x = right;
    }
    const auto placed = skyline_.insert(skyline_.erase(first, last), Run{left, padded.x, bottom});
    const auto next = placed + 1;
    if (next != skyline_.end() && next->depth == bottom) {
        placed->width += next->width;
        skyline_.erase(next);
    }
    // The right neighbour has joined already, so an item that fills a notch level with both sides
    // leaves a single run.
    if (placed != skyline_.begin() && (placed - 1)->depth == bottom) {
        (placed - 1)->width += placed->width;
        skyline_.erase(placed);
    }
    usedRows_ = std::max(usedRows_, bottom);
}

}  // namespace pawtel
