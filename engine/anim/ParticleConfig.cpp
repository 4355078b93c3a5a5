/*
 * Reads a particle emitter description from XML into a ParticleConfig and maps its blend factors
 * to a render blend mode. parse indexes the root's child elements by lower-case name, then small
 * lambdas copy values over the struct's defaults, and a last step brings a few of them into range.
 * Malformed XML or a wrong root element gives null and, if asked for, a message; a missing element
 * just leaves its default.
 */
#include "engine/anim/ParticleConfig.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <pugixml.hpp>

namespace engine::anim {

namespace {

std::string lower(std::string s) {
    // The cast to unsigned char matters because tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

float finite(float v, float def) {
    return std::isfinite(v) ? v : def;
}

}  // namespace

render::BlendMode ParticleConfig::blendMode() const {
    constexpr int GL_ONE = 1, GL_DST_COLOR = 0x0306, GL_ONE_MINUS_SRC_COLOR = 0x0301;
    constexpr int GL_ZERO = 0, GL_SRC_COLOR = 0x0300;
    // The order of the tests decides: a destination of GL_ONE means Add even when the source is
    // GL_DST_COLOR, which would otherwise give Multiply. Pairs matching no test fall back to
    // Normal.
    if (blendDestination == GL_ONE) return render::BlendMode::Add;
    if (blendSource == GL_DST_COLOR || (blendSource == GL_ZERO && blendDestination == GL_SRC_COLOR))
        return render::BlendMode::Multiply;
    if (blendDestination == GL_ONE_MINUS_SRC_COLOR) return render::BlendMode::Screen;
    return render::BlendMode::Normal;
}

std::shared_ptr<ParticleConfig> ParticleConfig::parse(std::string_view xml, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size());
    if (!res) {
        if (error) *error = std::string("XML: ") + res.description();
        return nullptr;
    }
    pugi::xml_node root = doc.document_element();
    if (!root || lower(root.name()) != "particleemitterconfig") {
        if (error) *error = "no <particleEmitterConfig> element";
        return nullptr;
    }
    // Element names differ in case between tools; match them without it.
    std::map<std::string, pugi::xml_node> el;
    // emplace keeps the first entry, so a repeated element is ignored after its first appearance,
    // also when the two differ only in case.
    for (pugi::xml_node c : root.children()) el.emplace(lower(c.name()), c);
    auto node = [&](const char* name) -> pugi::xml_node {
        auto it = el.find(lower(name));
        return it == el.end() ? pugi::xml_node() : it->second;
    };
    auto value = [&](const char* name, float& out) {
        // The current value serves as fallback twice: for a missing attribute and for one that
        // parses to NaN or infinity. `out` must therefore hold its default before the call.
        if (pugi::xml_node n = node(name)) out = finite(n.attribute("value").as_float(out), out);
    };
    auto point = [&](const char* name, float& x, float& y) {
        // Each coordinate falls back on its own, so an element with only x leaves y at its
        // default.
        if (pugi::xml_node n = node(name)) {
            x = finite(n.attribute("x").as_float(x), x);
            y = finite(n.attribute("y").as_float(y), y);
        }
    };
    auto color = [&](const char* name, ParticleColor& c) {
        if (pugi::xml_node n = node(name)) {
            c.r = finite(n.attribute("red").as_float(c.r), c.r);
            c.g = finite(n.attribute("green").as_float(c.g), c.g);
            c.b = finite(n.attribute("blue").as_float(c.b), c.b);
            c.a = finite(n.attribute("alpha").as_float(c.a), c.a);
        }
    };

    auto cfg = std::make_shared<ParticleConfig>();
    ParticleConfig& p = *cfg;
    // Whole-number settings go through float locals because `value` writes only floats; they are
    // converted back after all elements are read.
    float type = 0, maxParticles = static_cast<float>(p.maxParticles);
    float blendSrc = static_cast<float>(p.blendSource),
          blendDst = static_cast<float>(p.blendDestination);
    value("emitterType", type);
    value("maxParticles", maxParticles);
    value("particleLifeSpan", p.lifespan);
    value("particleLifespanVariance", p.lifespanVariance);
    point("sourcePosition", p.emitterX, p.emitterY);
    point("sourcePositionVariance", p.emitterXVariance, p.emitterYVariance);
    value("duration", p.duration);
    value("startParticleSize", p.startSize);
    value("startParticleSizeVariance", p.startSizeVariance);
    value("finishParticleSize", p.endSize);
    value("finishParticleSizeVariance", p.endSizeVariance);
    value("angle", p.angle);
    value("angleVariance", p.angleVariance);
    value("rotationStart", p.rotationStart);
    value("rotationStartVariance", p.rotationStartVariance);
    value("rotationEnd", p.rotationEnd);
    value("rotationEndVariance", p.rotationEndVariance);
    color("startColor", p.startColor);
    color("startColorVariance", p.startColorVariance);
    color("finishColor", p.endColor);
    color("finishColorVariance", p.endColorVariance);
    value("speed", p.speed);
    value("speedVariance", p.speedVariance);
    point("gravity", p.gravityX, p.gravityY);
    value("radialAcceleration", p.radialAcceleration);
    value("radialAccelVariance", p.radialAccelerationVariance);
    value("tangentialAcceleration", p.tangentialAcceleration);
    value("tangentialAccelVariance", p.tangentialAccelerationVariance);
    value("maxRadius", p.maxRadius);
    value("maxRadiusVariance", p.maxRadiusVariance);
    value("minRadius", p.minRadius);
    value("minRadiusVariance", p.minRadiusVariance);
    value("rotatePerSecond", p.rotatePerSecond);
    value("rotatePerSecondVariance", p.rotatePerSecondVariance);
    value("blendFuncSource", blendSrc);
    value("blendFuncDestination", blendDst);

    // Only exactly 1 selects the radial emitter; a missing element leaves 0 and so gives gravity.
    p.emitterType = type == 1 ? EmitterType::Radial : EmitterType::Gravity;
    // A configuration cannot ask for unbounded memory.
    constexpr float MAX_PARTICLES = 10000;
    // Clamped while still a float, so a huge number cannot overflow the conversion to int: 25000
    // becomes 10000, -5 becomes 0 and 12.7 becomes 12.
    p.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0f, MAX_PARTICLES));
    p.lifespan = std::max(0.0f, p.lifespan);
    // A variance is a spread, so only its size is kept: -0.5 becomes 0.5, whereas a negative
    // lifespan becomes 0.
    p.lifespanVariance = std::fabs(p.lifespanVariance);
    p.blendSource = static_cast<int>(blendSrc);
    p.blendDestination = static_cast<int>(blendDst);
    return cfg;
}

}  // namespace engine::anim
