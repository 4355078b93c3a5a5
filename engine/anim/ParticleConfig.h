#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"

namespace engine::anim {

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

// Settings of a particle emitter, read from the usual emitter-config XML (one element per
// value, e.g. <speed value="120"/>, <startColor red=".." green=".." blue=".." alpha=".."/>).
// Angles in degrees (0 = +x, 90 = down the screen), times in seconds, sizes in pixels.
struct ParticleConfig {
    enum class EmitterType { Gravity = 0, Radial = 1 };

    EmitterType emitterType = EmitterType::Gravity;
    int maxParticles = 50;
    float lifespan = 1, lifespanVariance = 0;
    float emitterX = 0, emitterY = 0, emitterXVariance = 0, emitterYVariance = 0;
    float duration = -1;  // < 0: emits until stopped
    float startSize = 16, startSizeVariance = 0, endSize = 16, endSizeVariance = 0;
    float angle = 0, angleVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    // Gravity emitter.
    float speed = 100, speedVariance = 0;
    float gravityX = 0, gravityY = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    // Radial emitter.
    float maxRadius = 100, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    // GL blend factors of the config; Add when the destination factor is ONE.
    int blendSource = 1, blendDestination = 771;

    render::BlendMode blendMode() const;

    // Unknown elements are ignored, missing ones keep the defaults above; values are clamped
    // to sane ranges. Null (and a message) only for text that is not such a document.
    static std::shared_ptr<ParticleConfig> parse(std::string_view xml,
                                                 std::string* error = nullptr);
};

}  // namespace engine::anim
