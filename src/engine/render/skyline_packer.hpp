#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace pawtel {

// Places rectangles in a fixed-size page, filling it from the top. What is filled so far is kept
// as a skyline: runs of columns, left to right, each filled down to one row. An item goes where
// its bottom edge stays highest (then leftmost), resting on the deepest run under it; the gaps
// under it are given up. Mixed sizes (a large panel among icons and glyphs) pack closely, which
// rows as tall as their first item do not, and the rows in use stay few.
class SkylinePacker {
  public:
    struct Slot {
        glm::ivec2 topLeft{0};
        glm::ivec2 size{0};
    };

    // `padding` pixels are kept free around every item so linear filtering never bleeds.
    explicit SkylinePacker(glm::ivec2 pageSize, int padding = 1);

    // Empty when the item does not fit (too large for any page, or this page is full).
    std::optional<Slot> Insert(glm::ivec2 size);
    void Clear();
    bool FitsEmptyPage(glm::ivec2 size) const;
    glm::ivec2 PageSize() const { return pageSize_; }
    // Rows from the top that hold an item or its padding.
    int UsedRows() const { return usedRows_; }

  private:
    struct Run {
        int x = 0;
        int width = 0;
        // Rows filled from the top over these columns.
        int depth = 0;
    };
    struct Place {
        size_t run = 0;
        int top = 0;
    };

    // The row an item `width` wide rests on when its left edge is at run `first`; empty past the
    // page's right edge.
    std::optional<int> RestingTop(size_t first, int width) const;
    std::optional<Place> BestPlace(glm::ivec2 padded) const;
    void Fill(const Place& place, glm::ivec2 padded);

    glm::ivec2 pageSize_;
    int padding_;
    std::vector<Run> skyline_;
    int usedRows_ = 0;
};

}  // namespace pawtel
