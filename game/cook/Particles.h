#pragma once

#include <optional>
#include <string>

#include "engine/anim/ParticleSystem.h"

namespace game::cook {

// Particle systems of the cooking tools and effects. They exist only with hardware
// rendering (the driver's description lacks "software"); callers treat null as "no puffs"
// and keep every other behaviour the same.
class Particles {
  public:
    static bool hardware();
    // Tests and screenshots only: decide as if the renderer were (or were not) hardware;
    // nothing goes back to the renderer's own answer.
    static void forceHardware(std::optional<bool> on);
    // A system from a configuration of the embedded assets and a picture of the shared
    // small-picture atlas; null without hardware rendering or without the configuration.
    static engine::anim::ParticleSystemPtr create(const std::string& config,
                                                  const std::string& picture);
    // Puts a system on the frame clock (once) or takes it off; null does nothing.
    static void start(engine::anim::ParticleSystem* ps);
    // `clear` also drops the particles still flying.
    static void stop(engine::anim::ParticleSystem* ps, bool clear = false);
};

}  // namespace game::cook
