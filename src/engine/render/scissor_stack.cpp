/*
 * Stores each clip rectangle already intersected with its parent, so the top entry is the whole
 * clip and popping restores the parent's without recomputing.
 */
#include "engine/render/scissor_stack.hpp"

#include <algorithm>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// Negative or NaN sizes clip everything away.
ScissorRect Sanitised(const ScissorRect& rect) {
    ScissorRect clean = rect;
    // Any comparison with NaN is false, so testing for > 0 sends NaN to 0 as well.
    clean.size.x = rect.size.x > 0.0f ? rect.size.x : 0.0f;
    clean.size.y = rect.size.y > 0.0f ? rect.size.y : 0.0f;
    return clean;
}

}  // namespace

ScissorRect Intersect(const ScissorRect& a, const ScissorRect& b) {
    const ScissorRect first = Sanitised(a);
    const ScissorRect second = Sanitised(b);
    const glm::vec2 low = glm::max(first.topLeft, second.topLeft);
    const glm::vec2 high = glm::min(first.topLeft + first.size, second.topLeft + second.size);
    // Rectangles that do not meet give a negative size: x spans 0..10 and 20..30 give 10 - 20 =
    // -10, stored as 0.
    return Sanitised({low, high - low});
}

void ScissorStack::Push(const ScissorRect& rect) {
    rects_.push_back(rects_.empty() ? Sanitised(rect) : Intersect(rects_.back(), rect));
}

void ScissorStack::Pop() {
    if (rects_.empty()) {
        Log::Error("render: PopScissor without a matching PushScissor, ignored");
        return;
    }
    rects_.pop_back();
}

std::optional<ScissorRect> ScissorStack::Current() const {
    if (rects_.empty()) {
        return std::nullopt;
    }
    return rects_.back();
}

}  // namespace pawtel
