#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace pawtel {

// A uniform Catmull-Rom curve through control points, measured by arc length: the curve is
// sampled `samplesPerSegment` times per segment and the chords summed, so PointAt(d) is the point
// d units along it. An open curve's ends are extended by mirroring the neighbouring point, so a
// straight row of evenly spaced points gives a straight line walked at constant speed.
class CatmullRomCurve {
  public:
    static constexpr int DEFAULT_SAMPLES_PER_SEGMENT = 16;

    // Keeps the vectors' capacity, so rebuilding a curve of the same size allocates nothing.
    void Build(std::span<const glm::vec3> points, bool closed = false,
               int samplesPerSegment = DEFAULT_SAMPLES_PER_SEGMENT);

    // Room for a curve through this many points, so that its first Build allocates nothing.
    void Reserve(size_t points, int samplesPerSegment);

    size_t PointCount() const { return points_.size(); }
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // Clamped to 0..Length(); no points give the origin, one point gives that point.
    glm::vec3 PointAt(float distance) const;
    // Unit direction of travel at that distance; zero when the curve has no extent there.
    glm::vec3 TangentAt(float distance) const;

  private:
    struct Location {
        size_t segment;
        float t;
    };
    Location Locate(float distance) const;
    const glm::vec3& Control(long index) const;
    glm::vec3 Mirrored(long index) const;
    glm::vec3 Evaluate(size_t segment, float t) const;
    glm::vec3 Derivative(size_t segment, float t) const;
    size_t SegmentCount() const;

    std::vector<glm::vec3> points_;
    // Arc length at each sample: segment s, sample k sits at index s * samples_ + k.
    std::vector<float> lengths_;
    bool closed_ = false;
    int samples_ = DEFAULT_SAMPLES_PER_SEGMENT;
};

}  // namespace pawtel
