/*
 * Checks the particle emitter's life cycle, randomness, limits and drawing. Each test configures
 * an emitter from JSON on an object in the current scene, starts it with Play, moves it on with
 * Simulate and then looks at its live particles, or at the quads it hands to a recording renderer.
 * The emitter draws its random numbers from a generator that the fixture registers with Services,
 * so reseeding that generator repeats a run exactly.
 */
#include "engine/fx/particle_emitter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"
#include "engine/services/renderer.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

// Keeps what would have been drawn: entry i of `quads` and entry i of `spaces` come from the same
// call. Text and scissor calls are ignored.
class QuadRecorder : public Renderer {
  public:
    glm::ivec2 ViewportPixels() const override { return {1080, 1920}; }
    void DrawQuad(const QuadDraw& quad, DrawSpace space) override {
        quads.push_back(quad);
        spaces.push_back(space);
    }
    void DrawText(const TextDraw&, DrawSpace) override {}
    glm::vec2 MeasureText(std::string_view, float, float) override { return {}; }
    void PushScissor(const ScissorRect&) override {}
    void PopScissor() override {}

    std::vector<QuadDraw> quads;
    std::vector<DrawSpace> spaces;
};

class ParticleEmitterTest : public ::testing::Test {
  protected:
    void SetUp() override { Services::SetPresentationRandom(&random); }
    void TearDown() override {
        // Services holds a bare pointer to the fixture's generator, so it is cleared before the
        // fixture is destroyed and the pointer is left dangling.
        Services::SetPresentationRandom(nullptr);
        Scene::ResetForTest();
    }

    // The emitter belongs to its object in the scene, so the reference is good until TearDown
    // resets the scene.
    ParticleEmitter& MakeEmitter(const char* json) {
        GameObject* object = Scene::Current().Create("Fx");
        auto* emitter = object->AddComponent<ParticleEmitter>();
        emitter->Configure(nlohmann::json::parse(json));
        return *emitter;
    }

    SeededRandom random{7};
};

TEST_F(ParticleEmitterTest, BurstThenRateForTheDurationThenParticlesDieOut) {
    // Steps of a quarter second: the burst of 4, then 2 per step for one second, each living 0.6 s.
    ParticleEmitter& emitter = MakeEmitter(R"({"capacity": 32, "burst": 4, "rate": 8, "duration": 1,
        "lifetimeMin": 0.6, "lifetimeMax": 0.6})");
    emitter.Play();
    // The burst of 4 lives through 0.25 and 0.5 s, joined by 2 particles each time, which gives 6
    // and 8. At 0.75 s the burst is gone, leaving 3 * 2 = 6. The last pair comes at 1 s, after
    // which 2 die per step.
    const size_t expected[] = {4, 6, 8, 6, 6, 4, 2, 0};
    for (size_t step = 0; step < std::size(expected); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // Counted before simulating, so the first entry is the state right after Play, which
        // releases the burst itself.
        EXPECT_EQ(emitter.LiveCount(), expected[step]);
        emitter.Simulate(0.25f);
    }
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, TheSameSeedGivesTheSameParticlesInsideTheCone) {
    const char* json = R"({"burst": 20, "rate": 0, "speedMin": 1, "speedMax": 3, "spread": 30,
        "direction": [0, 2, 0], "gravity": [0, -10, 0], "lifetimeMin": 5, "lifetimeMax": 5})";
    auto positionsAfter = [&](uint64_t seed) {
        // Reseeded before Play, because the burst uses up random numbers there.
        random.Reseed(seed);
        ParticleEmitter& emitter = MakeEmitter(json);
        emitter.Play();
        for (const auto& particle : emitter.Particles()) {
            const float speed = glm::length(particle.velocity);
            EXPECT_GE(speed, 1.0f - 1e-4f);
            EXPECT_LE(speed, 3.0f + 1e-4f);
            // The upward share of the velocity is the cosine of its angle to the cone's axis, at
            // least cos 30 = 0.866. The configured direction has length 2, so the speed limits
            // above also show that it is normalised.
            EXPECT_GE(particle.velocity.y / speed, std::cos(glm::radians(30.0f)) - 1e-4f);
        }
        const float startY = emitter.Particles()[0].velocity.y;
        emitter.Simulate(0.5f);
        // Gravity of -10 over half a second takes 5 off the upward speed.
        EXPECT_NEAR(emitter.Particles()[0].velocity.y, startY - 5.0f, 1e-4f);
        std::vector<glm::vec3> positions;
        for (const auto& particle : emitter.Particles()) {
            positions.push_back(particle.position);
        }
        return positions;
    };
    const std::vector<glm::vec3> first = positionsAfter(42);
    EXPECT_EQ(first.size(), 20u);
    // Exact equality is meant: the same seed runs through the same arithmetic, so not even
    // rounding may differ.
    EXPECT_EQ(positionsAfter(42), first);
    EXPECT_NE(positionsAfter(43), first);
}

TEST_F(ParticleEmitterTest, ThePoolNeverGrowsAndBadSettingsAreTamed) {
    RecordingLogSink log;
    // Declared after `log`, so it is destroyed first and the sink is no longer in use when `log`
    // goes.
    ScopedLogSink scoped(&log);
    ParticleEmitter& emitter = MakeEmitter(R"({"capacity": 10, "burst": 100, "rate": 1000, "loop": true,
        "lifetimeMin": 0.2, "lifetimeMax": 0.4})");
    emitter.Play();
    // The same address after five seconds of simulation shows that the pool was not reallocated.
    // At 1000 particles a second about 16 are due per frame, more than the 10 places.
    const ParticleEmitter::Particle* storage = emitter.Particles().data();
    for (int frame = 0; frame < 300; ++frame) {
        emitter.Simulate(1.0f / 60.0f);
        ASSERT_LE(emitter.LiveCount(), 10u);
    }
    EXPECT_EQ(emitter.Particles().data(), storage);
    EXPECT_EQ(emitter.Capacity(), 10);

    ParticleEmitter& broken = MakeEmitter(R"({"capacity": -5, "rate": "fast", "spread": 900, "burst": 3})");
    EXPECT_TRUE(log.Contains("capacity -5 out of 0..10000, 0 used"));
    EXPECT_TRUE(log.Contains("\"rate\" must be a number"));
    // With a capacity of 0 even the burst of 3 finds no place, and a time step that is not a
    // number must not change that.
    broken.Play();
    broken.Simulate(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(broken.LiveCount(), 0u);
}

TEST_F(ParticleEmitterTest, DrawsOneWorldQuadPerLiveParticleSizedAndTintedByAge) {
    ParticleEmitter& emitter = MakeEmitter(R"({"burst": 3, "rate": 0, "speedMin": 0, "speedMax": 0,
        "lifetimeMin": 1, "lifetimeMax": 1, "startSize": 1, "endSize": 3, "sprite": "fx/coin",
        "startColor": [1, 1, 1, 1], "endColor": [1, 0, 0, 0]})");
    emitter.gameObject()->transform.SetLocalPosition({2, 3, 4});
    emitter.Play();
    // Half of the one second lifetime, so size and colour are halfway: 1 + (3 - 1) * 0.5 = 2, and
    // green goes from 1 to 0.5. With no speed the particles stay at the object's position.
    emitter.Simulate(0.5f);
    QuadRecorder renderer;
    emitter.Draw(renderer);
    // Stops here on a wrong count, as the loop below reads `spaces` by the same index.
    ASSERT_EQ(renderer.quads.size(), 3u);
    for (size_t i = 0; i < renderer.quads.size(); ++i) {
        const QuadDraw& quad = renderer.quads[i];
        EXPECT_EQ(renderer.spaces[i], DrawSpace::World);
        EXPECT_EQ(quad.sprite, "fx/coin");
        EXPECT_EQ(quad.center, glm::vec2(2, 3));
        EXPECT_FLOAT_EQ(quad.worldZ, 4.0f);
        EXPECT_FLOAT_EQ(quad.size.x, 2.0f);
        EXPECT_FLOAT_EQ(quad.tint.g, 0.5f);
    }
}

}  // namespace
}  // namespace pawtel
