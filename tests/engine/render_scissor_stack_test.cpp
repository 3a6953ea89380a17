/*
 * Checks that nested clip rectangles combine by intersection and that popping brings back the
 * enclosing one. One test pushes a list onto a fresh stack and compares the current rectangle; the
 * other unwinds two pushes, pops once too often and watches the log through a recording sink.
 */
#include "engine/render/scissor_stack.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

TEST(ScissorStack, NestedRectanglesIntersect) {
    struct Case {
        const char* name;
        std::vector<ScissorRect> pushed;
        ScissorRect expected;
    };
    const Case cases[] = {
        {"one", {{{10, 20}, {100, 50}}}, {{10, 20}, {100, 50}}},
        {"inner inside outer", {{{0, 0}, {200, 200}}, {{50, 60}, {10, 10}}}, {{50, 60}, {10, 10}}},
        {"overlapping corner", {{{0, 0}, {100, 100}}, {{80, 90}, {50, 50}}}, {{80, 90}, {20, 10}}},
        {"three deep",
         {{{0, 0}, {100, 100}}, {{10, 0}, {100, 100}}, {{0, 20}, {50, 100}}},
         {{10, 20}, {40, 80}}},
        {"apart", {{{0, 0}, {10, 10}}, {{50, 50}, {10, 10}}}, {{50, 50}, {0, 0}}},
        {"negative size", {{{5, 5}, {-10, 20}}}, {{5, 5}, {0, 20}}},
    };
    for (const Case& row : cases) {
        ScissorStack stack;
        for (const ScissorRect& rect : row.pushed) {
            stack.Push(rect);
        }
        const std::optional<ScissorRect> current = stack.Current();
        ASSERT_TRUE(current.has_value()) << row.name;
        EXPECT_EQ(current->size, row.expected.size) << row.name;
        // An empty intersection has no meaningful corner, so the position is compared for
        // non-empty results alone. The size must still clamp to zero: in "apart" the overlap would
        // run from 50 back to 10, a width of -40.
        if (row.expected.size.x > 0 && row.expected.size.y > 0) {
            EXPECT_EQ(current->topLeft, row.expected.topLeft) << row.name;
        }
    }
}

TEST(ScissorStack, PopRestoresTheOuterRectangleAndAnUnmatchedPopIsLogged) {
    RecordingLogSink sink;
    ScopedLogSink scoped(&sink);
    ScissorStack stack;
    stack.Push({{0, 0}, {100, 100}});
    stack.Push({{50, 50}, {100, 100}});
    stack.Pop();
    EXPECT_EQ(stack.Current()->size, glm::vec2(100, 100));
    stack.Pop();
    EXPECT_FALSE(stack.Current().has_value());
    // The stack is already empty here, so the depth has to stay at 0 and the extra pop has to
    // leave one log line.
    stack.Pop();
    EXPECT_EQ(stack.Depth(), 0u);
    EXPECT_EQ(sink.Count("PopScissor without a matching PushScissor"), 1u);
}

}  // namespace
}  // namespace pawtel
