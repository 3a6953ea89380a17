#pragma once

#include <optional>
#include <vector>

#include "engine/services/renderer.hpp"

namespace pawtel {

// Nested clip rectangles in screen pixels: each push intersects with the one below it, so a
// scroll list inside a masked panel never draws outside either. An unmatched pop is logged and
// ignored rather than unbalancing every later frame.
class ScissorStack {
  public:
    void Push(const ScissorRect& rect);
    void Pop();
    // Forgets every rectangle: a frame left unbalanced by a caller must not clip the next one.
    void Clear() { rects_.clear(); }
    // Nothing while no rectangle is pushed; an empty size when the nested rectangles do not meet.
    std::optional<ScissorRect> Current() const;
    size_t Depth() const { return rects_.size(); }

  private:
    std::vector<ScissorRect> rects_;
};

ScissorRect Intersect(const ScissorRect& a, const ScissorRect& b);

}  // namespace pawtel
