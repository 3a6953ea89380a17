#include "engine/render/ortho_camera.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace pawtel {
namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << name;
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << name;
}

TEST(OrthoCamera, WorldToScreenAndBack) {
    struct Case {
        const char* name;
        glm::vec3 position;
        float pitch;
        float size;
        glm::ivec2 viewport;
        glm::vec3 world;
        glm::vec2 screen;
    };
    // 1080x1920 with orthographic size 5: 192 pixels per world unit.
    const Case cases[] = {
        {"centre", {0, 0, -10}, 0, 5, {1080, 1920}, {0, 0, 0}, {540, 960}},
        {"right and up", {0, 0, -10}, 0, 5, {1080, 1920}, {1, 2, 0}, {732, 576}},
        {"top edge", {0, 0, -10}, 0, 5, {1080, 1920}, {0, 5, 0}, {540, 0}},
        {"camera moved", {3, -1, -10}, 0, 5, {1080, 1920}, {3, -1, 0}, {540, 960}},
        {"zoomed in", {0, 0, -10}, 0, 2.5f, {1080, 1920}, {1, 0, 0}, {924, 960}},
        {"half window", {0, 0, -10}, 0, 5, {540, 960}, {-1, -1, 0}, {174, 576}},
        // A landscape window keeps the portrait scale when it is the portrait one turned: the
        // building shows as large as upright instead of shrinking to the height.
        {"landscape", {0, 0, -10}, 0, 5, {1920, 1080}, {1, 2, 0}, {1152, 156}},
        {"square", {0, 0, -10}, 0, 5, {1000, 1000}, {1, 0, 0}, {500 + 100 / std::sqrt(0.5625f), 500}},
        // Tilted down by 30 degrees, a point on the front plane at the camera's height: the view
        // ray meets z = 0 below the camera, so the point itself shows above the middle.
        {"tilted", {0, 0, -10}, 30, 5, {1080, 1920}, {0, 0, 0}, {540, 960 - 192 * 10 * 0.5f}},
    };
    for (const Case& row : cases) {
        OrthoCamera camera;
        camera.position = row.position;
        camera.pitchDegrees = row.pitch;
        camera.orthographicSize = row.size;
        camera.SetViewport(row.viewport);
        ExpectNear(camera.WorldToScreen(row.world), row.screen, row.name);
        ExpectNear(camera.ScreenToWorld(row.screen, row.world.z), row.world, row.name);
    }
}

TEST(OrthoCamera, DepthGrowsAwayFromTheCameraAndBadSizesStayFinite) {
    OrthoCamera camera;
    camera.pitchDegrees = 20.0f;
    EXPECT_LT(camera.Depth({0, 0, 0}), camera.Depth({0, 0, 1}));
    // Upper floors sit nearer a camera that looks down on them.
    EXPECT_LT(camera.Depth({0, 2, 0}), camera.Depth({0, -2, 0}));

    for (float size : {0.0f, -3.0f}) {
        camera.orthographicSize = size;
        const glm::vec2 screen = camera.WorldToScreen({1, 1, 0});
        EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y)) << size;
    }
    camera.SetViewport({0, -5});
    EXPECT_EQ(camera.Viewport(), glm::ivec2(1, 1));
}

}  // namespace
}  // namespace pawtel
