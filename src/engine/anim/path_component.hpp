#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>
#include <vector>

#include "engine/anim/catmull_rom_curve.hpp"
#include "engine/scene/component.hpp"

namespace pawtel {

// What a distance beyond either end of a path means.
//   Stop     clamp to the nearest end        (length 10:  12 -> 10,  -3 -> 0)
//   Reverse  walk back and forth (ping-pong) (length 10:  12 ->  8,  23 -> 3, -3 -> 3)
//   Loop     start over from the beginning   (length 10:  12 ->  2,  -3 -> 7)
enum class EndOfPath { Stop, Reverse, Loop };

// A smooth path through control points, measured by distance. The points are in the path
// object's own space (its children's local positions when no points are given), so a path moves,
// turns and scales with its object; distances and Length() are in those local units, and PointAt
// and RotationAt answer in world space. Template fields: "points" ([[x, y, z], ...]), "end"
// ("Stop", "Reverse", "Loop"), "closed" (the last point joins the first), "resolution" (samples
// per segment for measuring).
class PathComponent : public Component {
  public:
    static constexpr const char* TYPE_NAME = "PathComponent";

    void Configure(const nlohmann::json& fields) override;

    void SetPoints(std::span<const glm::vec3> points, bool closed = false);
    // Takes the children's local positions, in sibling order, as the points (what a path without
    // explicit points does on first use).
    void UseChildren();

    float Length() const;
    // The distance after applying the end rule: always within 0..Length(), never NaN.
    float ResolveDistance(float distance, EndOfPath end) const;
    glm::vec3 PointAt(float distance) const { return PointAt(distance, endOfPath); }
    glm::vec3 PointAt(float distance, EndOfPath end) const;
    // Faces along the path (local +z forward, world up kept); the object's rotation when the
    // path has no direction there (no points, one point, all points equal).
    glm::quat RotationAt(float distance) const { return RotationAt(distance, endOfPath); }
    glm::quat RotationAt(float distance, EndOfPath end) const;

    EndOfPath endOfPath = EndOfPath::Stop;
    int resolution = CatmullRomCurve::DEFAULT_SAMPLES_PER_SEGMENT;

  private:
    const CatmullRomCurve& Curve() const;

    std::vector<glm::vec3> points_;
    bool closed_ = false;
    bool explicitPoints_ = false;
    // Built on first use, so a path taken from a template's children sees all of them.
    mutable bool built_ = false;
    mutable CatmullRomCurve curve_;
};

}  // namespace pawtel
