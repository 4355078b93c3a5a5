/*
 * Simulates particles: advanceTime() ages the live ones through move(), drops the expired, then
 * creates those due in the step with init() and moves each by the age it already has. start() and
 * stop() set how much emission time is left, so particles can live on after emission ends.
 * _frameTime carries the part of a birth interval left over from one step to the next. init()
 * turns settings into per-second rates stored in the particle, while move() reads the emitter
 * type, gravity and, for radial motion, the emitter position live from the config.
 */
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine::anim {

namespace {
constexpr double TIME_EPSILON = 1e-9;  // six steps of 1/60 s make 0.1 s
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
constexpr float MIN_LIFETIME = 0.01f;
}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, uint32_t seed)
    : _config(config), _engine(seed) {}

// An empty function brings the seeded generator back, because var() tests _random on each call.
void ParticleEmitter::setRandomSource(RandomSource source) {
    _random = std::move(source);
}

// Each call takes one random number, so init() uses 22 per particle even where a variance is zero.
// Adding, removing or reordering calls there changes what a given seed produces.
float ParticleEmitter::var() {
    double u;
    if (_random) {
        u = std::clamp(_random(), 0.0, 1.0);
    } else {
        u = std::uniform_real_distribution<double>(0.0, 1.0)(_engine);
    }
    return static_cast<float>(u * 2 - 1);
}

// NaN counts as endless too. Live particles and _frameTime are left alone, so a restart during
// emission keeps the rhythm of births.
void ParticleEmitter::start(double seconds) {
    _emissionTime = (seconds < 0 || !std::isfinite(seconds))
                        ? std::numeric_limits<double>::infinity()
                        : seconds;
    if (_emissionTime <= TIME_EPSILON) _emissionTime = 0;
}

void ParticleEmitter::stop(bool clearParticles) {
    _emissionTime = 0;
    _frameTime = 0;
    if (clearParticles) clear();
}

void ParticleEmitter::init(Particle& p) {
    const ParticleConfig& c = _config;
    // The floor keeps the divisions by life below finite, even when the variance outweighs the
    // lifespan.
    float life = std::max(MIN_LIFETIME, c.lifespan + c.lifespanVariance * var());
    p.age = 0;
    p.lifetime = life;
    p.x = c.emitterX + c.emitterXVariance * var();
    p.y = c.emitterY + c.emitterYVariance * var();
    // The emitter's centre, not the scattered birth point: move() measures radial and tangential
    // acceleration from here.
    p.startX = c.emitterX;
    p.startY = c.emitterY;
    float angle = (c.angle + c.angleVariance * var()) * DEG;
    float speed = c.speed + c.speedVariance * var();
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    p.emitRadius = c.maxRadius + c.maxRadiusVariance * var();
    // The radius runs from outer to inner over the life: 100 to 0 in 2 s gives -50 per second.
    p.emitRadiusDelta = (c.minRadius + c.minRadiusVariance * var() - p.emitRadius) / life;
    p.emitRotation = angle;
    p.emitRotationDelta = (c.rotatePerSecond + c.rotatePerSecondVariance * var()) * DEG;
    p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * var();
    p.tangentialAcceleration = c.tangentialAcceleration + c.tangentialAccelerationVariance * var();

    float startSize = std::max(0.1f, c.startSize + c.startSizeVariance * var());
    float endSize = std::max(0.1f, c.endSize + c.endSizeVariance * var());
    p.size = startSize;
    p.sizeDelta = (endSize - startSize) / life;

    auto pick = [&](const ParticleColor& base, const ParticleColor& v) {
        ParticleColor out;
        out.r = base.r + v.r * var();
        out.g = base.g + v.g * var();
        out.b = base.b + v.b * var();
        out.a = base.a + v.a * var();
        return out;
    };
    ParticleColor s = pick(c.startColor, c.startColorVariance);
    ParticleColor e = pick(c.endColor, c.endColorVariance);
    p.color = s;
    p.colorDelta = {(e.r - s.r) / life, (e.g - s.g) / life, (e.b - s.b) / life, (e.a - s.a) / life};

    float rs = (c.rotationStart + c.rotationStartVariance * var()) * DEG;
    float re = (c.rotationEnd + c.rotationEndVariance * var()) * DEG;
    p.rotation = rs;
    p.rotationDelta = (re - rs) / life;
}

void ParticleEmitter::move(Particle& p, double seconds) const {
    // Capped at the remaining life, so a long step does not carry size, colour or radius past
    // their end values.
    double rest = p.lifetime - p.age;
    float dt = static_cast<float>(std::min(seconds, rest));
    p.age += dt;
    if (_config.emitterType == ParticleConfig::EmitterType::Radial) {
        p.emitRotation += p.emitRotationDelta * dt;
        p.emitRadius += p.emitRadiusDelta * dt;
        p.x = _config.emitterX - std::cos(p.emitRotation) * p.emitRadius;
        p.y = _config.emitterY - std::sin(p.emitRotation) * p.emitRadius;
    } else {
        float dx = p.x - p.startX, dy = p.y - p.startY;
        // The floor avoids dividing by zero for a particle sitting exactly on the centre.
        float dist = std::max(0.01f, std::sqrt(dx * dx + dy * dy));
        float rx = dx / dist, ry = dy / dist;
        // The outward unit vector turned by a quarter; it must be taken before rx and ry are
        // scaled below.
        float tx = -ry * p.tangentialAcceleration, ty = rx * p.tangentialAcceleration;
        rx *= p.radialAcceleration;
        ry *= p.radialAcceleration;
        p.velocityX += dt * (_config.gravityX + rx + tx);
        p.velocityY += dt * (_config.gravityY + ry + ty);
        p.x += p.velocityX * dt;
        p.y += p.velocityY * dt;
    }
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
    p.color.r += p.colorDelta.r * dt;
    p.color.g += p.colorDelta.g * dt;
    p.color.b += p.colorDelta.b * dt;
    p.color.a += p.colorDelta.a * dt;
}

void ParticleEmitter::advanceTime(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    // Age the living, dropping those whose time is up (order kept, so drawing is stable).
    for (Particle& p : _particles) move(p, seconds);
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime - TIME_EPSILON; });

    // Births come after the ageing above; the other way round, new particles would be moved twice
    // in their first step.
    if (_emissionTime <= 0) return;
    const ParticleConfig& c = _config;
    double rate = c.lifespan > 0 ? c.maxParticles / static_cast<double>(c.lifespan) : 0;
    if (rate > 0) {
        // With 10 particles, a lifespan of 1 s and a first step of 0.25 s, between is 0.1 and due
        // is 3: the ages are 0.25, 0.15 and 0.05. _frameTime ends at -0.05, so the next birth is
        // 0.05 s away.
        double between = 1.0 / rate;
        _frameTime += std::min(seconds, _emissionTime);
        // Births due in this step, the oldest first. A tiny lifespan makes the rate huge: no
        // step tries more births than the system holds, the oldest beyond that are skipped.
        const double due =
            _frameTime > TIME_EPSILON ? std::ceil((_frameTime - TIME_EPSILON) / between) : 0;
        const double tries = std::min(due, static_cast<double>(c.maxParticles));
        double at = _frameTime - (due - tries) * between;
        for (double i = 0; i < tries; ++i, at -= between) {
            if (static_cast<int>(_particles.size()) >= c.maxParticles) break;
            Particle p;
            init(p);
            move(p, std::max(at, 0.0));  // born part-way into the step
            ++_emitted;
            if (p.age < p.lifetime) _particles.push_back(p);
        }
        // Takes off all due births, including those skipped or refused at capacity, so no backlog
        // bursts out later.
        _frameTime -= due * between;
    }
    // Endless emission holds infinity here, which stays infinity after the subtraction.
    _emissionTime -= seconds;
    if (_emissionTime <= TIME_EPSILON) {
        _emissionTime = 0;
        _frameTime = 0;
    }
}

}  // namespace engine::anim
