#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace pawtel {

class Renderer;

// A burst or stream of short-lived sprites from the object's world position. Particles live in a
// fixed pool of `capacity` (emissions beyond it are dropped), so a running emitter allocates
// nothing. Directions, speeds and lifetimes are drawn from Services::GetPresentationRandom(), so the same
// seed gives the same particles.
//
// Play: the burst at once, then `rate` particles per second for `duration` seconds (for ever when
// looping). Stop: no new particles; those alive finish their lives.
//
// Template fields, named as the members below: "capacity", "rate", "burst", "duration", "loop",
// "playOnStart", "lifetimeMin", "lifetimeMax", "speedMin", "speedMax", "direction" ([x, y, z]),
// "spread" (half-angle of the cone, degrees), "gravity" ([x, y, z]), "startSize", "endSize",
// "startColor", "endColor" ([r, g, b, a]), "sprite" ("set/name"). Sizes are world units.
class ParticleEmitter : public Component {
  public:
    static constexpr const char* TYPE_NAME = "ParticleEmitter";

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleEmitter();
    void Configure(const nlohmann::json& fields) override;
    void Start() override;
    void Update() override;

    // Resizes the pool; live particles beyond the new size are dropped.
    void SetCapacity(int capacity);
    int Capacity() const { return static_cast<int>(particles_.capacity()); }

    void Play();
    void Stop();
    void Clear();
    // Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    // Emits count particles now (limited by the free room in the pool).
    void Emit(int count);
    void Simulate(float seconds);
    size_t LiveCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // One world quad per live particle, sized and tinted by its age.
    void Draw(Renderer& renderer) const;

    float rate = 10.0f;
    int burst = 0;
    float duration = 1.0f;
    bool loop = false;
    bool playOnStart = true;
    float lifetimeMin = 1.0f;
    float lifetimeMax = 1.0f;
    float speedMin = 1.0f;
    float speedMax = 1.0f;
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadDegrees = 0.0f;
    glm::vec3 gravity{0.0f};
    float startSize = 0.2f;
    float endSize = 0.2f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::string sprite;

    static constexpr int DEFAULT_CAPACITY = 64;
    static constexpr int MAX_CAPACITY = 10000;

  private:
    glm::vec3 RandomDirection() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0.0f;
    // Fraction of a particle owed by the rate, carried between frames.
    float owed_ = 0.0f;
};

// Makes the effect components available to scene templates.
void RegisterFxComponents();

}  // namespace pawtel
