/*
 * Emits, ages and draws particles held in a vector whose capacity is the pool limit. Update passes
 * the frame time to Simulate, which ages and moves live particles, drops dead ones, then asks Emit
 * for what the rate owes. Emit fills only the spare capacity, so the vector does not reallocate
 * while running. Play restarts the emission clock and fires the burst; Draw only reads the
 * particles.
 */
#include "engine/fx/particle_emitter.hpp"

#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/services/log.hpp"
#include "engine/services/renderer.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

float SafeNonNegative(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

bool IsFinite(const glm::vec3& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

}  // namespace

void ParticleEmitter::SetCapacity(int capacity) {
    const int clamped = std::clamp(capacity, 0, MAX_CAPACITY);
    if (clamped != capacity) {
        Log::WarningF("ParticleEmitter: capacity {} out of 0..{}, {} used", capacity, MAX_CAPACITY, clamped);
    }
    if (particles_.size() > static_cast<size_t>(clamped)) {
        particles_.resize(static_cast<size_t>(clamped));
    }
    // A fresh vector, because reserve cannot shrink one. Reserving before assign sets the room
    // that Emit and Capacity read from capacity(); assign alone would leave room for the live
    // particles only.
    std::vector<Particle> resized;
    resized.reserve(static_cast<size_t>(clamped));
    resized.assign(particles_.begin(), particles_.end());
    particles_ = std::move(resized);
}

ParticleEmitter::ParticleEmitter() {
    particles_.reserve(DEFAULT_CAPACITY);
}

void ParticleEmitter::Start() {
    if (playOnStart) {
        Play();
    }
}

void ParticleEmitter::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleEmitter::Play() {
    emitting_ = true;
    emitTime_ = 0.0f;
    owed_ = 0.0f;
    Emit(burst);
}

void ParticleEmitter::Stop() {
    emitting_ = false;
}

void ParticleEmitter::Clear() {
    emitting_ = false;
    particles_.clear();
}

glm::vec3 ParticleEmitter::RandomDirection() const {
    const float length = glm::length(direction);
    // A zero, tiny or non-finite direction falls back to +y, since dividing by its length would
    // give no usable axis.
    const glm::vec3 axis = std::isfinite(length) && length > 1e-6f ? direction / length : glm::vec3(0, 1, 0);
    // Uniform over the cap of the cone: cos(theta) uniform between cos(spread) and 1.
    Random& random = Services::GetPresentationRandom();
    const float spread = glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f));
    // A spread of 0 makes both bounds 1, so the result is the axis itself; 180 makes the lower
    // bound -1 and covers the whole sphere.
    const float cosTheta = random.RangeFloat(std::cos(spread), 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random.RangeFloat(0.0f, glm::two_pi<float>());
    // The helper must not lie along the axis, or the cross product would vanish and normalize
    // would divide by zero; axes close to y use x instead.
    const glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 up = glm::cross(side, axis);
    return axis * cosTheta + (side * std::cos(phi) + up * std::sin(phi)) * sinTheta;
}

void ParticleEmitter::Emit(int count) {
    const size_t room = particles_.capacity() - particles_.size();
    const size_t wanted = static_cast<size_t>(std::max(0, count));
    const glm::vec3 origin =
        gameObject() != nullptr ? gameObject()->transform.WorldPosition() : glm::vec3(0.0f);
    Random& random = Services::GetPresentationRandom();
    for (size_t i = 0; i < std::min(room, wanted); ++i) {
        Particle particle;
        particle.position = origin;
        const float lifeLow = SafeNonNegative(lifetimeMin);
        // The upper bound is lifted to the lower one, so a minimum of 2 with a maximum of 1 gives
        // 2 rather than a reversed range.
        particle.lifetime = random.RangeFloat(lifeLow, std::max(lifeLow, SafeNonNegative(lifetimeMax)));
        const float speedLow = SafeNonNegative(speedMin);
        particle.velocity =
            RandomDirection() * random.RangeFloat(speedLow, std::max(speedLow, SafeNonNegative(speedMax)));
        particles_.push_back(particle);
    }
}

void ParticleEmitter::Simulate(float seconds) {
    const float step = SafeNonNegative(seconds);
    // Age and move, then drop the dead by swapping in the last one: order does not matter.
    const glm::vec3 pull = IsFinite(gravity) ? gravity : glm::vec3(0.0f);
    for (size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += step;
        if (particle.age >= particle.lifetime) {
            // i stays put, so the particle moved into this place is aged in the same step.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        particle.velocity += pull * step;
        particle.position += particle.velocity * step;
        ++i;
    }
    if (!emitting_) {
        return;
    }
    const float before = emitTime_;
    emitTime_ += step;
    // Counts only the part of the step inside the duration. With duration 1, a clock at 0.9 and a
    // step of 0.25, that is 0.1; past the end it is 0.
    const float emitting =
        loop ? step : std::max(0.0f, std::min(emitTime_, SafeNonNegative(duration)) - before);
    owed_ += SafeNonNegative(rate) * emitting;
    // At rate 10 and a step of 0.25, 2.5 are owed: 2 come out now and 0.5 carries over, making 3
    // next time. Particles dropped for lack of room are not owed again.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    if (!loop && emitTime_ >= SafeNonNegative(duration)) {
        emitting_ = false;
    }
}

void ParticleEmitter::Draw(Renderer& renderer) const {
    for (const Particle& particle : particles_) {
        // A zero lifetime counts as fully aged, which avoids dividing by zero for a particle drawn
        // before the next Simulate removes it.
        const float life =
            particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
        QuadDraw quad;
        quad.sprite = sprite;
        quad.center = {particle.position.x, particle.position.y};
        quad.worldZ = particle.position.z;
        quad.depth = particle.position.z;
        const float size = startSize + (endSize - startSize) * life;
        quad.size = glm::vec2(std::max(0.0f, size));
        quad.tint = glm::mix(startColor, endColor, life);
        renderer.DrawQuad(quad, DrawSpace::World);
    }
}

void ParticleEmitter::Configure(const nlohmann::json& fields) {
    const std::string owner = gameObject() != nullptr ? gameObject()->Name() : std::string("?");
    const TemplateFields reader(fields, TYPE_NAME, owner);
    // Capacity has no member of its own, so it is read into a local and goes through SetCapacity
    // for clamping.
    int capacity = DEFAULT_CAPACITY;
    reader.Read("capacity", capacity);
    SetCapacity(capacity);
    reader.Read("rate", rate);
    reader.Read("burst", burst);
    reader.Read("duration", duration);
    reader.Read("loop", loop);
    reader.Read("playOnStart", playOnStart);
    reader.Read("lifetimeMin", lifetimeMin);
    reader.Read("lifetimeMax", lifetimeMax);
    reader.Read("speedMin", speedMin);
    reader.Read("speedMax", speedMax);
    reader.Read("direction", direction);
    reader.Read("spread", spreadDegrees);
    reader.Read("gravity", gravity);
    reader.Read("startSize", startSize);
    reader.Read("endSize", endSize);
    reader.Read("startColor", startColor);
    reader.Read("endColor", endColor);
    reader.Read("sprite", sprite);
}

void RegisterFxComponents() {
    ComponentRegistry::Instance().Register<ParticleEmitter>(ParticleEmitter::TYPE_NAME);
}

}  // namespace pawtel
