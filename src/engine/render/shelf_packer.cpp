/*
 * Fills a page shelf by shelf: Insert takes the first shelf that suits the padded item, and
 * otherwise opens one at nextShelfTop_. Single slots are not given back; Clear empties the whole
 * page.
 */
#include "engine/render/shelf_packer.hpp"

namespace pawtel {
namespace {

// A shelf much taller than the item would waste most of its height; such items open their own.
constexpr int MAX_SHELF_WASTE_PERCENT = 40;

}  // namespace

ShelfPacker::ShelfPacker(glm::ivec2 pageSize, int padding)
    : pageSize_(glm::max(pageSize, glm::ivec2(1))), padding_(padding < 0 ? 0 : padding) {}

bool ShelfPacker::FitsEmptyPage(glm::ivec2 size) const {
    return size.x > 0 && size.y > 0 && size.x + 2 * padding_ <= pageSize_.x &&
           size.y + 2 * padding_ <= pageSize_.y;
}

std::optional<ShelfPacker::Slot> ShelfPacker::Insert(glm::ivec2 size) {
    if (!FitsEmptyPage(size)) {
        return std::nullopt;
    }
    const glm::ivec2 padded = size + 2 * padding_;
    for (Shelf& shelf : shelves_) {
        const bool tallEnough = padded.y <= shelf.height;
        // A shelf 50 high accepts a padded height of 30, as 20 * 100 equals 50 * 40, but refuses
        // 29, as 2100 exceeds 2000.
        const bool notWasteful = (shelf.height - padded.y) * 100 <= shelf.height * MAX_SHELF_WASTE_PERCENT;
        if (tallEnough && notWasteful && shelf.usedWidth + padded.x <= pageSize_.x) {
            const Slot slot{{shelf.usedWidth + padding_, shelf.top + padding_}, size};
            shelf.usedWidth += padded.x;
            return slot;
        }
    }
    // Nothing has changed at this point, so a lower item may still fit on an existing shelf later.
    if (nextShelfTop_ + padded.y > pageSize_.y) {
        return std::nullopt;
    }
    shelves_.push_back({nextShelfTop_, padded.y, padded.x});
    const Slot slot{{padding_, nextShelfTop_ + padding_}, size};
    nextShelfTop_ += padded.y;
    return slot;
}

void ShelfPacker::Clear() {
    shelves_.clear();
    nextShelfTop_ = 0;
}

}  // namespace pawtel
