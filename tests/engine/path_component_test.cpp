/*
 * Checks paths that turn a distance into a point and a rotation. Points come from SetPoints, from
 * a JSON template or from the object's children, and are local to the object, so answers follow
 * its transform. A distance is first resolved by an end rule, given in the call or taken from the
 * path's own `endOfPath`, and then looked up along the curve. The tests compare against values
 * worked out by hand or by numeric integration, and include paths with no length at all.
 */
#include "engine/anim/path_component.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class PathComponentTest : public ::testing::Test {
  protected:
    void TearDown() override { Scene::ResetForTest(); }

    // The path lives in the scene, so several made in one test stay valid side by side until
    // TearDown.
    PathComponent& MakePath(const std::vector<glm::vec3>& points, bool closed = false) {
        GameObject* object = Scene::Current().Create("Path");
        auto* path = object->AddComponent<PathComponent>();
        path->SetPoints(points, closed);
        return *path;
    }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(PathComponentTest, LengthMatchesTheAnalyticLengthOfALineAndOfAClosedSquare) {
    // Evenly spaced points on a line give a straight curve, so the length is just the distance
    // between its ends.
    EXPECT_NEAR(MakePath({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}).Length(), 6.0f, 1e-4f);

    // One side of the closed unit square as a Catmull-Rom cubic: from (0,0) to (1,0) between the
    // neighbours (0,1) and (1,1), p'(t) = 0.5 (1 + 6t - 6t^2, 2t - 1). Integrated by Simpson's rule.
    constexpr int STEPS = 2000;
    double side = 0.0;
    for (int i = 0; i <= STEPS; ++i) {
        const double t = static_cast<double>(i) / STEPS;
        const double speed = 0.5 * std::hypot(1.0 + 6.0 * t - 6.0 * t * t, 2.0 * t - 1.0);
        // Simpson's weights run 1, 4, 2, 4, ..., 4, 1, which needs an even number of steps. The
        // common factor, a third of the step width, is applied after the loop.
        const double weight = (i == 0 || i == STEPS) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        side += weight * speed;
    }
    side /= 3.0 * STEPS;
    const PathComponent& square = MakePath({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true);
    // The four sides are alike by symmetry, so one integral is enough. The tolerance is a
    // thousandth of the whole length.
    EXPECT_NEAR(square.Length(), 4.0 * side, 4.0 * side * 1e-3);
    // The curve passes through every corner, a quarter of the way round each.
    ExpectNear(square.PointAt(square.Length() / 4.0f), {1, 0, 0});
    ExpectNear(square.PointAt(square.Length() / 2.0f), {1, 1, 0});
}

TEST_F(PathComponentTest, DistancesAtAndPastTheEndsFollowTheEndRule) {
    // A straight path of length 10 along x: the point's x is the resolved distance.
    const PathComponent& path = MakePath({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    struct Case {
        EndOfPath end;
        float distance;
        float expectedX;
    };
    // Reverse folds the distance back at both ends: 12 gives 10 - 2 = 8, and 23 is a full round
    // trip of 20 plus 3. Loop wraps it: 25 gives 5, -3 gives 10 - 3 = 7, and the end itself is
    // already the start. A distance that is not a number counts as 0 under each rule.
    const Case cases[] = {
        {EndOfPath::Stop, 0.0f, 0.0f},      {EndOfPath::Stop, 4.0f, 4.0f},
        {EndOfPath::Stop, 10.0f, 10.0f},    {EndOfPath::Stop, 12.0f, 10.0f},
        {EndOfPath::Stop, -3.0f, 0.0f},     {EndOfPath::Stop, NaN, 0.0f},
        {EndOfPath::Reverse, 10.0f, 10.0f}, {EndOfPath::Reverse, 12.0f, 8.0f},
        {EndOfPath::Reverse, 20.0f, 0.0f},  {EndOfPath::Reverse, 23.0f, 3.0f},
        {EndOfPath::Reverse, -3.0f, 3.0f},  {EndOfPath::Reverse, NaN, 0.0f},
        {EndOfPath::Loop, 10.0f, 0.0f},     {EndOfPath::Loop, 12.0f, 2.0f},
        {EndOfPath::Loop, 25.0f, 5.0f},     {EndOfPath::Loop, -3.0f, 7.0f},
        {EndOfPath::Loop, NaN, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << static_cast<int>(c.end) << " distance " << c.distance);
        ExpectNear(path.PointAt(c.distance, c.end), {c.expectedX, 0, 0});
    }
}

TEST_F(PathComponentTest, RotationFacesAlongThePathAndTurnsWithTheObject) {
    // Not const like the other paths, because its object is moved and turned further down.
    PathComponent& path = MakePath({{0, 0, 0}, {10, 0, 0}});
    // The rotation takes the local z axis to the direction of travel and, on level ground, leaves
    // y pointing up.
    ExpectNear(path.RotationAt(1.0f) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(path.RotationAt(1.0f) * glm::vec3(0, 1, 0), {0, 1, 0});
    // Walking back by the reverse rule still reports the path's own direction.
    ExpectNear(path.RotationAt(15.0f, EndOfPath::Reverse) * glm::vec3(0, 0, 1), {1, 0, 0});
    const PathComponent& back = MakePath({{0, 0, 10}, {0, 0, 0}});
    ExpectNear(back.RotationAt(5.0f) * glm::vec3(0, 0, 1), {0, 0, -1});
    // A symmetric corner: halfway along, the path is at the corner facing between the two legs.
    const PathComponent& corner = MakePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // Both legs are 10 long, so half the length falls on the corner. The tolerance is wider than
    // elsewhere in this test.
    ExpectNear(corner.PointAt(corner.Length() / 2.0f), {10, 0, 0}, 1e-2f);
    ExpectNear(corner.RotationAt(corner.Length() / 2.0f) * glm::vec3(0, 0, 1),
               glm::normalize(glm::vec3(1, 0, 1)), 1e-2f);

    Transform& transform = path.gameObject()->transform;
    // Moved after the points were set: answers have to use the transform as it is at the time of
    // the call.
    transform.SetLocalPosition({100, 5, 0});
    transform.SetLocalEulerDegrees({0, 90, 0});
    ExpectNear(path.PointAt(0.0f), {100, 5, 0});
    // Expected by way of the transform's own rotation, so the check does not depend on which way a
    // positive angle turns.
    ExpectNear(path.RotationAt(1.0f) * glm::vec3(0, 0, 1), transform.LocalRotation() * glm::vec3(1, 0, 0));

    // A segment going straight up still has a rotation, and it points up.
    const PathComponent& up = MakePath({{0, 0, 0}, {0, 5, 0}});
    // Here the direction of travel is parallel to the up axis, where a rotation built from their
    // cross product would have nothing to work with.
    ExpectNear(up.RotationAt(2.0f) * glm::vec3(0, 0, 1), {0, 1, 0});
}

TEST_F(PathComponentTest, PathsWithoutExtentAnswerTheirPointAndNoNaN) {
    GameObject* owner = Scene::Current().Create("Empty");
    owner->transform.SetLocalPosition({3, 4, 5});
    const auto* empty = owner->AddComponent<PathComponent>();
    EXPECT_EQ(empty->Length(), 0.0f);
    // Without points or children the path answers with its object's own position and, below, its
    // rotation.
    ExpectNear(empty->PointAt(7.0f), {3, 4, 5});
    EXPECT_EQ(empty->RotationAt(7.0f), owner->transform.LocalRotation());

    const PathComponent& single = MakePath({{1, 2, 3}});
    // With a length of 0 there is nothing to wrap around, and a remainder by zero would not be a
    // number.
    ExpectNear(single.PointAt(-4.0f, EndOfPath::Loop), {1, 2, 3});

    // Coinciding points leave neither length nor direction, so each rule must still give the point
    // and a rotation made of real numbers.
    const PathComponent& same = MakePath({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, true);
    EXPECT_EQ(same.Length(), 0.0f);
    for (EndOfPath end : {EndOfPath::Stop, EndOfPath::Reverse, EndOfPath::Loop}) {
        ExpectNear(same.PointAt(5.0f, end), {2, 2, 2});
        const glm::quat rotation = same.RotationAt(5.0f, end);
        EXPECT_FALSE(std::isnan(rotation.w) || std::isnan(rotation.x));
    }
}

TEST_F(PathComponentTest, ConfiguredFromATemplateOrFromItsChildren) {
    RecordingLogSink log;
    ScopedLogSink scoped(&log);
    GameObject* object = Scene::Current().Create("Path");
    auto* path = object->AddComponent<PathComponent>();
    path->Configure(nlohmann::json::parse(R"({"type": "PathComponent", "end": "Reverse",
        "points": [[0, 0, 0], [4, 0, 0], "bad", [8, 0, 0]]})"));
    EXPECT_EQ(path->endOfPath, EndOfPath::Reverse);
    EXPECT_NEAR(path->Length(), 8.0f, 1e-4f);
    // No rule is passed, so the configured Reverse applies: 10 on a path of length 8 folds back to
    // 8 - 2 = 6. The length of 8 also shows that the bad entry is left out while the points around
    // it are kept.
    ExpectNear(path->PointAt(10.0f), {6, 0, 0});
    EXPECT_TRUE(log.Contains("\"points\" must be [x, y, z]"));

    path->Configure(nlohmann::json::parse(R"({"end": "Sideways"})"));
    // An unknown name is logged and leaves the earlier rule in place.
    EXPECT_EQ(path->endOfPath, EndOfPath::Reverse);
    EXPECT_TRUE(log.Contains("\"end\" must be a known name"));

    // No points in the template: the children, read on first use.
    GameObject* byChildren = Scene::Current().Create("ChildPath");
    auto* childPath = byChildren->AddComponent<PathComponent>();
    childPath->Configure(nlohmann::json::parse(R"({"end": "Loop"})"));
    for (float x : {0.0f, 3.0f, 6.0f}) {
        // The children are added after Configure, which works only because they are not read until
        // Length is called below.
        byChildren->CreateChild("p")->transform.SetLocalPosition({x, 1, 0});
    }
    EXPECT_NEAR(childPath->Length(), 6.0f, 1e-4f);
    // Loop on a length of 6 takes 7 to 1, and the children's y of 1 is kept.
    ExpectNear(childPath->PointAt(7.0f), {1, 1, 0});
}

}  // namespace
}  // namespace pawtel
