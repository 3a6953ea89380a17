#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/services/renderer.hpp"

namespace pawtel {

// The visible part of an image cut by its fill, as a polygon in the image's unit square
// ((0,0) bottom-left, (1,1) top-right) that is star-shaped around its first point, so it is drawn
// as a triangle fan from points[0]. The same points serve as texture coordinates.
//
//   method      origin 0   origin 1   origin 2   origin 3   grows
//   Horizontal  left       right      -          -          towards the other side
//   Vertical    bottom     top        -          -          towards the other side
//   Radial360   top        right      bottom     left       clockwise around the centre
//
// An origin outside the table counts as 0. Amounts are clamped to [0, 1]; NaN draws nothing.
struct FillShape {
    static constexpr int MAX_POINTS = 8;
    std::array<glm::vec2, MAX_POINTS> points{};
    int count = 0;

    int TriangleCount() const { return count >= 3 ? count - 2 : 0; }
};

FillShape MakeFillShape(FillMethod method, float amount, int origin);

}  // namespace pawtel
