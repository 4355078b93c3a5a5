#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/anim/ParticleConfig.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Animatable.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::anim {

// A particle emitter drawn as one display object: every particle is a quad of the picture,
// coloured, sized and turned as the emitter says, batched by the renderer. Advance it with
// the frame clock (juggler.add(*system)); particles live in this object's space.
class ParticleSystem : public display::DisplayObject, public core::Animatable {
  public:
    ParticleSystem(const ParticleConfig& config, render::Frame picture, uint32_t seed = 1);

    // Particles are only worth their cost on hardware: null with a software renderer.
    static std::shared_ptr<ParticleSystem> create(const render::Renderer& renderer,
                                                  const ParticleConfig& config,
                                                  render::Frame picture, uint32_t seed = 1);
    // From configuration XML; null also when the text cannot be read.
    static std::shared_ptr<ParticleSystem> create(const render::Renderer& renderer,
                                                  std::string_view configXml, render::Frame picture,
                                                  uint32_t seed = 1);

    ParticleEmitter& emitter() { return _emitter; }
    const ParticleEmitter& emitter() const { return _emitter; }
    const render::Frame& picture() const { return _picture; }

    // Emits for `seconds` (negative: until stop()); without it, for the configuration's
    // duration.
    void start(double seconds) { _emitter.start(seconds); }
    void start() { _emitter.start(); }
    void stop(bool clear = false) { _emitter.stop(clear); }
    bool isEmitting() const { return _emitter.isEmitting(); }
    size_t numParticles() const { return _emitter.numParticles(); }

    float emitterX() const { return _emitter.config().emitterX; }
    float emitterY() const { return _emitter.config().emitterY; }
    void setEmitterX(float v) { _emitter.config().emitterX = v; }
    void setEmitterY(float v) { _emitter.config().emitterY = v; }
    void setEmitterPosition(float x, float y);
    void setSpeed(float v) { _emitter.config().speed = v; }
    void setSpeedVariance(float v) { _emitter.config().speedVariance = v; }
    void setLifespan(float seconds);
    void setEndSizeVariance(float v) { _emitter.config().endSizeVariance = v; }
    void setRadialAcceleration(float v) { _emitter.config().radialAcceleration = v; }
    void setStartColor(const ParticleColor& c) { _emitter.config().startColor = c; }
    void setEndColor(const ParticleColor& c) { _emitter.config().endColor = c; }

    void advanceTime(double seconds) override;
    bool isComplete() const override { return false; }

    void render(display::RenderSupport& support, float alpha) override;
    // Stops and drops every particle; the juggler entry dies with the object's token.
    void dispose() override;

  private:
    ParticleEmitter _emitter;
    render::Frame _picture;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace engine::anim
