/*
 * Checks the polygon MakeFillShape builds for a partly filled image, in a unit square whose y axis
 * points up. Area and Covers both read the points as a triangle fan around point 0: one tells how
 * much is filled, the other where. The table runs fill methods, origins and odd amounts through
 * both, and a final sweep checks that a growing radial amount never loses ground.
 */
#include "engine/render/fill_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pawtel {
namespace {

// Shoelace area of the fan; the shapes are star-shaped around point 0, so triangles add up.
float Area(const FillShape& shape) {
    // Each triangle counts by its absolute area, so the winding doesn't matter. Fewer than three
    // points leave the loop unentered and give 0, which is what an empty fill expects.
    float area = 0.0f;
    for (int i = 1; i + 1 < shape.count; ++i) {
        const glm::vec2 a = shape.points[i] - shape.points[0];
        const glm::vec2 b = shape.points[i + 1] - shape.points[0];
        area += 0.5f * std::abs(a.x * b.y - a.y * b.x);
    }
    return area;
}

bool Covers(const FillShape& shape, glm::vec2 point) {
    for (int i = 1; i + 1 < shape.count; ++i) {
        const glm::vec2 a = shape.points[0], b = shape.points[i], c = shape.points[i + 1];
        const auto side = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        // Each value tells on which side of an edge the point lies. Mixed signs mean outside; a
        // zero means on the edge's line and fits either sign, so border points count as covered
        // and both windings work.
        const float d1 = side(a, b, point), d2 = side(b, c, point), d3 = side(c, a, point);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) {
            return true;
        }
    }
    return false;
}

TEST(FillGeometry, EachMethodCoversItsShareFromItsOrigin) {
    constexpr float NAN_AMOUNT = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        FillMethod method;
        float amount;
        int origin;
        float area;
        glm::vec2 inside;
        glm::vec2 outside;
    };
    // Radial amounts at eighths cut the square into pieces of exactly that area.
    const Case cases[] = {
        {"none ignores amount", FillMethod::None, 0.2f, 0, 1.0f, {0.9f, 0.9f}, {-1, -1}},
        {"horizontal from left", FillMethod::Horizontal, 0.25f, 0, 0.25f, {0.1f, 0.5f}, {0.4f, 0.5f}},
        {"horizontal from right", FillMethod::Horizontal, 0.25f, 1, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
        {"vertical from bottom", FillMethod::Vertical, 0.5f, 0, 0.5f, {0.5f, 0.2f}, {0.5f, 0.7f}},
        {"vertical from top", FillMethod::Vertical, 0.5f, 1, 0.5f, {0.5f, 0.8f}, {0.5f, 0.3f}},
        {"radial eighth from top", FillMethod::Radial360, 0.125f, 0, 0.125f, {0.6f, 0.9f}, {0.4f, 0.9f}},
        {"radial quarter from top", FillMethod::Radial360, 0.25f, 0, 0.25f, {0.9f, 0.9f}, {0.1f, 0.9f}},
        {"radial quarter from right", FillMethod::Radial360, 0.25f, 1, 0.25f, {0.9f, 0.1f}, {0.9f, 0.9f}},
        {"radial half from bottom", FillMethod::Radial360, 0.5f, 2, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {"radial five eighths from left",
         FillMethod::Radial360,
         0.625f,
         3,
         0.625f,
         {0.9f, 0.6f},
         {0.1f, 0.2f}},
        {"radial seven eighths", FillMethod::Radial360, 0.875f, 0, 0.875f, {0.1f, 0.1f}, {0.4f, 0.9f}},
        {"radial full", FillMethod::Radial360, 1.0f, 0, 1.0f, {0.45f, 0.9f}, {-1, -1}},
        {"unknown origin is the first", FillMethod::Radial360, 0.25f, 9, 0.25f, {0.9f, 0.9f}, {0.1f, 0.9f}},
        {"above one is full", FillMethod::Horizontal, 3.0f, 0, 1.0f, {0.99f, 0.5f}, {-1, -1}},
        {"zero draws nothing", FillMethod::Radial360, 0.0f, 0, 0.0f, {-1, -1}, {0.5f, 0.5f}},
        {"negative draws nothing", FillMethod::Vertical, -1.0f, 0, 0.0f, {-1, -1}, {0.5f, 0.5f}},
        {"NaN draws nothing", FillMethod::Horizontal, NAN_AMOUNT, 0, 0.0f, {-1, -1}, {0.5f, 0.5f}},
    };
    for (const Case& row : cases) {
        const FillShape shape = MakeFillShape(row.method, row.amount, row.origin);
        EXPECT_NEAR(Area(shape), row.area, 1e-4f) << row.name;
        EXPECT_LE(shape.count, FillShape::MAX_POINTS) << row.name;
        // No point may leave the unit square, apart from a rounding margin of 1e-5.
        for (int i = 0; i < shape.count; ++i) {
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(shape.points[i], glm::vec2(-1e-5f))) &&
                        glm::all(glm::lessThanEqual(shape.points[i], glm::vec2(1.0f + 1e-5f))))
                << row.name << " point " << i;
        }
        // A negative x marks a row without such a probe: a full shape has no outside within the
        // square, and an empty one has no inside.
        if (row.inside.x >= 0) {
            EXPECT_TRUE(Covers(shape, row.inside)) << row.name;
        }
        if (row.outside.x >= 0) {
            EXPECT_FALSE(Covers(shape, row.outside)) << row.name;
        }
    }
}

TEST(FillGeometry, RadialAreaGrowsWithTheAmount) {
    float previous = 0.0f;
    for (int step = 1; step <= 100; ++step) {
        // Steps of one hundredth pass through all four corners, where the outline gains a point,
        // so a missing or misplaced corner would show as an area that fails to grow.
        const float area = Area(MakeFillShape(FillMethod::Radial360, step / 100.0f, 0));
        EXPECT_GT(area, previous) << step;
        previous = area;
    }
}

}  // namespace
}  // namespace pawtel
