/*
 * Turns distances along a curve into world positions and rotations. The setup calls store points
 * or settings and clear built_; the curve itself is measured on the next query, inside Curve(). A
 * query maps its distance onto the curve with ResolveDistance, asks the curve in local space and
 * then applies the object's world matrix.
 */
#include "engine/anim/path_component.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/anim/transform_rotation.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"

namespace pawtel {

void PathComponent::Configure(const nlohmann::json& fields) {
    const std::string owner = gameObject() != nullptr ? gameObject()->Name() : std::string();
    const TemplateFields reader(fields, TYPE_NAME, owner);
    reader.ReadEnum("end", endOfPath,
                    {{"Stop", EndOfPath::Stop}, {"Reverse", EndOfPath::Reverse}, {"Loop", EndOfPath::Loop}});
    reader.Read("closed", closed_);
    reader.Read("resolution", resolution);
    if (!reader.Has("points")) {
        // Points set earlier are kept; the curve is only measured again, because closed or
        // resolution may have changed.
        built_ = false;
        return;
    }
    const nlohmann::json& list = fields["points"];
    if (!list.is_array()) {
        reader.Reject("points", "a list of [x, y, z]");
        return;
    }
    std::vector<glm::vec3> points;
    for (const nlohmann::json& entry : list) {
        glm::vec3 point(0.0f);
        // An entry that does not convert is left out, and the others still form the path.
        if (reader.ToVector(entry, "points", point)) {
            points.push_back(point);
        }
    }
    SetPoints(points, closed_);
}

void PathComponent::SetPoints(std::span<const glm::vec3> points, bool closed) {
    points_.assign(points.begin(), points.end());
    closed_ = closed;
    // From here on Curve() ignores the children, even if the list is empty.
    explicitPoints_ = true;
    built_ = false;
}

// Takes a snapshot: children moved afterwards do not change the path.
void PathComponent::UseChildren() {
    points_.clear();
    if (gameObject() != nullptr) {
        for (const auto& child : gameObject()->Children()) {
            points_.push_back(child->transform.LocalPosition());
        }
    }
    explicitPoints_ = true;
    built_ = false;
}

// The result is kept until built_ is cleared, so a new resolution or a moved child has no effect
// on a curve already built.
const CatmullRomCurve& PathComponent::Curve() const {
    if (!built_) {
        built_ = true;
        if (explicitPoints_ || gameObject() == nullptr) {
            curve_.Build(points_, closed_, resolution);
        } else {
            std::vector<glm::vec3> children;
            for (const auto& child : gameObject()->Children()) {
                children.push_back(child->transform.LocalPosition());
            }
            curve_.Build(children, closed_, resolution);
        }
    }
    return curve_;
}

float PathComponent::Length() const {
    return Curve().Length();
}

float PathComponent::ResolveDistance(float distance, EndOfPath end) const {
    const float length = Length();
    // A path without length has only distance 0, and fmod by 0 would give NaN.
    if (!std::isfinite(distance) || !(length > 0.0f)) {
        return 0.0f;
    }
    switch (end) {
        case EndOfPath::Stop:
            return std::clamp(distance, 0.0f, length);
        case EndOfPath::Loop: {
            // fmod keeps the sign of the distance: with length 10, -3 stays -3, and adding one
            // length gives 7.
            const float wrapped = std::fmod(distance, length);
            return wrapped < 0.0f ? wrapped + length : wrapped;
        }
        case EndOfPath::Reverse: {
            // One lap is out and back. With length 10, 23 leaves 3 of a 20 unit lap, on the way
            // out; 12 is past the far end and becomes 20 - 12 = 8.
            const float lap = std::fmod(std::fabs(distance), 2.0f * length);
            return lap > length ? 2.0f * length - lap : lap;
        }
    }
    return 0.0f;
}

glm::vec3 PathComponent::PointAt(float distance, EndOfPath end) const {
    const glm::vec3 local = Curve().PointAt(ResolveDistance(distance, end));
    if (gameObject() == nullptr) {
        return local;
    }
    return glm::vec3(gameObject()->transform.WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::quat PathComponent::RotationAt(float distance, EndOfPath end) const {
    const glm::quat own =
        gameObject() != nullptr ? WorldRotation(gameObject()->transform) : glm::quat(1, 0, 0, 0);
    const glm::vec3 tangent = Curve().TangentAt(ResolveDistance(distance, end));
    if (tangent == glm::vec3(0.0f)) {
        return own;
    }
    // The 3x3 part leaves out the object's position, which must not shift a direction. Scale may
    // change the length, which LookRotation evens out.
    const glm::vec3 world =
        gameObject() != nullptr ? glm::mat3(gameObject()->transform.WorldMatrix()) * tangent : tangent;
    return LookRotation(world, own);
}

}  // namespace pawtel
