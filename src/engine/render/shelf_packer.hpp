#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace pawtel {

// Places rectangles in a fixed-size page, row by row: each shelf is as tall as the first item put
// on it, items go left to right, and a new shelf opens below when none has room. Simple and fast;
// wasted space is tolerable because pages are rebuilt whenever the window scale changes.
class ShelfPacker {
  public:
    struct Slot {
        glm::ivec2 topLeft{0};
        glm::ivec2 size{0};
    };

    // `padding` pixels are kept free around every item so linear filtering never bleeds.
    explicit ShelfPacker(glm::ivec2 pageSize, int padding = 1);

    // Empty when the item does not fit (too large for any page, or this page is full).
    std::optional<Slot> Insert(glm::ivec2 size);
    void Clear();
    bool FitsEmptyPage(glm::ivec2 size) const;
    glm::ivec2 PageSize() const { return pageSize_; }

  private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    glm::ivec2 pageSize_;
    int padding_;
    std::vector<Shelf> shelves_;
    int nextShelfTop_ = 0;
};

}  // namespace pawtel
