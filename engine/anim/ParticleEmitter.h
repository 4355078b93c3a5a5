#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/anim/ParticleConfig.h"
#include "engine/core/Random.h"

namespace engine::anim {

// One live particle, in the emitter's space.
struct Particle {
    float x = 0, y = 0;
    float startX = 0, startY = 0;
    float velocityX = 0, velocityY = 0;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float emitRadius = 0, emitRadiusDelta = 0, emitRotation = 0, emitRotationDelta = 0;
    float rotation = 0, rotationDelta = 0;  // radians
    float size = 0, sizeDelta = 0;          // pixels
    ParticleColor color, colorDelta;
    double age = 0, lifetime = 0;
};

// The particle simulation: emission at maxParticles / lifespan per second while emitting,
// motion by the config's gravity or radial rules. The settings are a copy the code may change.
class ParticleEmitter {
  public:
    // Uniform numbers in [0, 1).
    using RandomSource = std::function<double()>;

    explicit ParticleEmitter(const ParticleConfig& config, uint32_t seed = 1);

    ParticleConfig& config() { return _config; }
    const ParticleConfig& config() const { return _config; }
    // Replaces the built-in seeded generator (e.g. with the game's own random source).
    void setRandomSource(RandomSource source);
    // Draws from a core random source (kept by reference: it must outlive the emitter).
    void useRandom(core::Random& random) {
        setRandomSource([&random] { return random.random(); });
    }

    // Emits for `seconds`; negative or infinite emits until stop().
    void start(double seconds);
    // Emits for the configuration's duration (negative there: until stop()).
    void start() { start(_config.duration); }
    // Stops emitting; live particles finish their lives unless cleared.
    void stop(bool clear = false);
    void clear() { _particles.clear(); }
    bool isEmitting() const { return _emissionTime > 0; }

    void advanceTime(double seconds);

    const std::vector<Particle>& particles() const { return _particles; }
    size_t numParticles() const { return _particles.size(); }
    // Particles made since construction.
    uint64_t emittedCount() const { return _emitted; }
    int capacity() const { return _config.maxParticles; }

  private:
    float var();  // uniform in [-1, 1)
    void init(Particle& p);
    void move(Particle& p, double seconds) const;

    ParticleConfig _config;
    std::mt19937 _engine;
    RandomSource _random;
    std::vector<Particle> _particles;
    double _emissionTime = 0;
    double _frameTime = 0;
    uint64_t _emitted = 0;
};

}  // namespace engine::anim
