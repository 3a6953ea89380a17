/*
 * Builds the outline of a partly filled unit square as a short list of points. MakeFillShape
 * handles the full and empty cases, caps the amount at 1, then picks a cut-down rectangle or a pie
 * from Radial, whose points run from the centre and then clockwise along the edge.
 */
#include "engine/render/fill_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace pawtel {
namespace {

constexpr glm::vec2 CENTRE{0.5f, 0.5f};

FillShape Rectangle(glm::vec2 low, glm::vec2 high) {
    FillShape shape;
    shape.points[0] = low;
    shape.points[1] = {high.x, low.y};
    shape.points[2] = high;
    shape.points[3] = {low.x, high.y};
    shape.count = 4;
    return shape;
}

// Where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the unit square.
glm::vec2 EdgePoint(float degrees) {
    const glm::vec2 direction{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    // The larger component is stretched to 0.5, which puts the point on an edge: 0 degrees gives
    // (1, 0.5), 45 gives (1, 1).
    return CENTRE + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

// Clockwise angle from `from` to `to`, in [0, 360).
float ClockwiseDegrees(float from, float to) {
    // fmod keeps the sign of its first operand: from 0 to 45 gives -45, hence 315.
    const float turn = std::fmod(from - to, 360.0f);
    return turn < 0.0f ? turn + 360.0f : turn;
}

FillShape Radial(float amount, int origin) {
    constexpr float ORIGIN_DEGREES[] = {90.0f, 0.0f, -90.0f, 180.0f};
    constexpr float CORNER_DEGREES[] = {45.0f, -45.0f, -135.0f, 135.0f};
    const float start = ORIGIN_DEGREES[origin >= 0 && origin < 4 ? origin : 0];
    const float sweep = amount * 360.0f;

    FillShape shape;
    shape.points[shape.count++] = CENTRE;
    shape.points[shape.count++] = EdgePoint(start);
    // The corners are listed clockwise, so the sweep passes them in list order from the nearest.
    int nearest = 0;
    for (int i = 1; i < 4; ++i) {
        if (ClockwiseDegrees(start, CORNER_DEGREES[i]) < ClockwiseDegrees(start, CORNER_DEGREES[nearest])) {
            nearest = i;
        }
    }
    for (int k = 0; k < 4; ++k) {
        const float turn = ClockwiseDegrees(start, CORNER_DEGREES[(nearest + k) % 4]);
        // With amount 0.5 and origin 0, start is 90 and sweep 180: corners at turns 45 and 135 are
        // added, 225 stops the loop. An equal turn stops it too, because the end point below
        // already lands on that corner.
        if (turn >= sweep) {
            break;
        }
        shape.points[shape.count++] = EdgePoint(start - turn);
    }
    shape.points[shape.count++] = EdgePoint(start - sweep);
    return shape;
}

}  // namespace

FillShape MakeFillShape(FillMethod method, float amount, int origin) {
    if (method == FillMethod::None) {
        return Rectangle({0.0f, 0.0f}, {1.0f, 1.0f});
    }
    // Written as a negation so that NaN also gives the empty shape.
    if (!(amount > 0.0f)) {
        return {};
    }
    amount = std::min(amount, 1.0f);
    const bool fromFar = origin == 1;
    switch (method) {
        case FillMethod::Horizontal:
            return fromFar ? Rectangle({1.0f - amount, 0.0f}, {1.0f, 1.0f})
                           : Rectangle({0.0f, 0.0f}, {amount, 1.0f});
        case FillMethod::Vertical:
            return fromFar ? Rectangle({0.0f, 1.0f - amount}, {1.0f, 1.0f})
                           : Rectangle({0.0f, 0.0f}, {1.0f, amount});
        case FillMethod::Radial360:
            // At a full turn start and end would be the same edge point, so the plain square is
            // used.
            return amount >= 1.0f ? Rectangle({0.0f, 0.0f}, {1.0f, 1.0f}) : Radial(amount, origin);
        case FillMethod::None:
            break;
    }
    return Rectangle({0.0f, 0.0f}, {1.0f, 1.0f});
}

}  // namespace pawtel
