/*
 * Turns control points into a curve that can be walked by distance. Build stores the points and a
 * table of summed chord lengths; Locate searches that table to turn a distance into a segment and
 * a parameter t, which Evaluate and Derivative turn into a point or a direction. An empty table
 * means fewer than two points, and the public queries check for that before calling Locate.
 */
#include "engine/anim/catmull_rom_curve.hpp"

#include <algorithm>
#include <cmath>

namespace pawtel {
namespace {

constexpr float MIN_TANGENT_LENGTH = 1e-6f;

}  // namespace

void CatmullRomCurve::Build(std::span<const glm::vec3> points, bool closed, int samplesPerSegment) {
    points_.assign(points.begin(), points.end());
    // Two points make no loop of their own: treat them as a line.
    closed_ = closed && points_.size() > 2;
    // At least one sample per segment, since samples_ is a divisor here and in Locate.
    samples_ = std::max(1, samplesPerSegment);
    lengths_.clear();
    const size_t segments = SegmentCount();
    if (segments == 0) {
        return;
    }
    lengths_.reserve(segments * static_cast<size_t>(samples_) + 1);
    lengths_.push_back(0.0f);
    glm::vec3 previous = points_[0];
    for (size_t segment = 0; segment < segments; ++segment) {
        // Starts at 1 because sample 0 is the end of the segment before. Three open points with 16
        // samples give 2 segments and 33 entries.
        for (int k = 1; k <= samples_; ++k) {
            const glm::vec3 point = Evaluate(segment, static_cast<float>(k) / static_cast<float>(samples_));
            lengths_.push_back(lengths_.back() + glm::distance(previous, point));
            previous = point;
        }
    }
}

void CatmullRomCurve::Reserve(size_t points, int samplesPerSegment) {
    points_.reserve(points);
    // Sized for a closed curve, which has one segment more than an open one.
    lengths_.reserve(points * static_cast<size_t>(std::max(1, samplesPerSegment)) + 1);
}

size_t CatmullRomCurve::SegmentCount() const {
    if (points_.size() < 2) {
        return 0;
    }
    return closed_ ? points_.size() : points_.size() - 1;
}

const glm::vec3& CatmullRomCurve::Control(long index) const {
    const long count = static_cast<long>(points_.size());
    // The remainder of a negative number is negative in C++, hence the second step: with 4 points,
    // -1 becomes 3.
    return points_[static_cast<size_t>(((index % count) + count) % count)];
}

glm::vec3 CatmullRomCurve::Mirrored(long index) const {
    const long last = static_cast<long>(points_.size()) - 1;
    if (closed_ || (index >= 0 && index <= last)) {
        return Control(index);
    }
    // Evaluate reaches at most one point past either end, so one mirrored point is enough: ends at
    // 0 and 1 give -1. This needs two points.
    return index < 0 ? 2.0f * points_[0] - points_[1] : 2.0f * points_[last] - points_[last - 1];
}

// Gives p1 at t = 0 and p2 at t = 1, so neighbouring segments meet at the control points; p0 and
// p3 only shape the bend.
glm::vec3 CatmullRomCurve::Evaluate(size_t segment, float t) const {
    const long i = static_cast<long>(segment);
    const glm::vec3 p0 = Mirrored(i - 1);
    const glm::vec3 p1 = Mirrored(i);
    const glm::vec3 p2 = Mirrored(i + 1);
    const glm::vec3 p3 = Mirrored(i + 2);
    const float t2 = t * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t2 * t);
}

// The derivative of Evaluate by t, so the two formulas must change together.
glm::vec3 CatmullRomCurve::Derivative(size_t segment, float t) const {
    const long i = static_cast<long>(segment);
    const glm::vec3 p0 = Mirrored(i - 1);
    const glm::vec3 p1 = Mirrored(i);
    const glm::vec3 p2 = Mirrored(i + 1);
    const glm::vec3 p3 = Mirrored(i + 2);
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

CatmullRomCurve::Location CatmullRomCurve::Locate(float distance) const {
    const float length = Length();
    // Written this way so that NaN also becomes 0.
    if (!(distance > 0.0f)) {
        distance = 0.0f;
    } else if (distance > length) {
        distance = length;
    }
    // The first sample whose length reaches the distance; the sample before it starts the span.
    const auto upper = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
    const size_t index = std::min(static_cast<size_t>(upper - lengths_.begin()), lengths_.size() - 1);
    const float spanStart = lengths_[index - 1];
    const float span = lengths_[index] - spanStart;
    const float fraction = span > 0.0f ? std::clamp((distance - spanStart) / span, 0.0f, 1.0f) : 0.0f;
    // With 16 samples, index 25 and fraction 0.5 give 24.5 / 16 = 1.53125: segment 1, t 0.53125.
    // At the very end of two segments this is 2, so the segment is held at 1 and t becomes 1.
    const float parameter = (static_cast<float>(index - 1) + fraction) / static_cast<float>(samples_);
    const size_t segment = std::min(static_cast<size_t>(parameter), SegmentCount() - 1);
    return {segment, std::clamp(parameter - static_cast<float>(segment), 0.0f, 1.0f)};
}

glm::vec3 CatmullRomCurve::PointAt(float distance) const {
    if (points_.empty()) {
        return glm::vec3(0.0f);
    }
    if (lengths_.empty()) {
        return points_[0];
    }
    const Location at = Locate(distance);
    return Evaluate(at.segment, at.t);
}

glm::vec3 CatmullRomCurve::TangentAt(float distance) const {
    if (lengths_.empty() || Length() <= 0.0f) {
        return glm::vec3(0.0f);
    }
    const Location at = Locate(distance);
    glm::vec3 direction = Derivative(at.segment, at.t);
    float size = glm::length(direction);
    if (size < MIN_TANGENT_LENGTH) {
        // A cusp where the curve stops for an instant: the chord around it still points the way.
        direction = PointAt(distance + 1e-3f) - PointAt(distance - 1e-3f);
        size = glm::length(direction);
    }
    return size < MIN_TANGENT_LENGTH ? glm::vec3(0.0f) : direction / size;
}

}  // namespace pawtel
