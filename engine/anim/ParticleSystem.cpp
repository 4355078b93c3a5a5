/*
 * Shows the particles of an emitter as textured quads. advanceTime() passes the clock on to the
 * emitter, and render() reads the resulting particle list without changing it, building four
 * vertices per visible particle. The setters write into the emitter's own copy of the config, so
 * they work while it is running. Both create() functions return null for a software renderer, so
 * callers must check the result.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/display/RenderSupport.h"

namespace engine::anim {

namespace {
// Particles draw as a magenta square when their picture is missing.
constexpr uint32_t MISSING_RGB = 0xFF00FF;

// Packs as 0xRRGGBBAA. Variance can push channels outside 0..1, hence the clamp; alpha is
// multiplied first and clamped after. Colour (1, 0.5, 0, 1) with alpha 0.5 gives 0xFF800080.
uint32_t packRgba(const ParticleColor& c, float alpha) {
    auto ch = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return (ch(c.r) << 24) | (ch(c.g) << 16) | (ch(c.b) << 8) | ch(c.a * alpha);
}
}  // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config, render::Frame picture, uint32_t seed)
    : _emitter(config, seed), _picture(std::move(picture)) {
    setTouchable(false);
    // A Normal config leaves the object's blend mode untouched instead of setting it explicitly.
    if (config.blendMode() != render::BlendMode::Normal) setBlendMode(config.blendMode());
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const render::Renderer& renderer,
                                                       const ParticleConfig& config,
                                                       render::Frame picture, uint32_t seed) {
    if (renderer.isSoftware()) return nullptr;
    return std::make_shared<ParticleSystem>(config, std::move(picture), seed);
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const render::Renderer& renderer,
                                                       std::string_view configXml,
                                                       render::Frame picture, uint32_t seed) {
    // Tested before parsing, so no XML is read when the result would be null anyway.
    if (renderer.isSoftware()) return nullptr;
    auto config = ParticleConfig::parse(configXml);
    if (!config) return nullptr;
    return std::make_shared<ParticleSystem>(*config, std::move(picture), seed);
}

void ParticleSystem::setEmitterPosition(float x, float y) {
    setEmitterX(x);
    setEmitterY(y);
}

void ParticleSystem::setLifespan(float seconds) {
    // Zero makes the emitter's birth rate 0, so nothing new appears; live particles keep the
    // lifetime they were born with.
    _emitter.config().lifespan = std::max(0.0f, seconds);
}

void ParticleSystem::advanceTime(double seconds) {
    if (disposed()) return;
    _emitter.advanceTime(seconds);
}

void ParticleSystem::render(display::RenderSupport& support, float alpha) {
    const auto& particles = _emitter.particles();
    if (particles.empty()) return;
    const render::Texture* tex = _picture.texture.get();
    // A picture without a size counts as 1 wide, and one without a height as square, which keeps
    // the divisions below valid.
    float fw = _picture.width() > 0 ? _picture.width() : 1;
    float fh = _picture.height() > 0 ? _picture.height() : fw;
    Rect uv{0, 0, 1, 1};
    // Being one unit wide, it makes a particle's size its width: a 64x32 picture spans -0.25 to
    // 0.25 in height, so size 10 draws 10 by 5.
    Rect local{-0.5f, -0.5f * fh / fw, 1, fh / fw};  // the untrimmed picture, one unit wide
    if (tex) {
        float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        // For an untrimmed width of 100, an offset of 10 and a region 50 wide, x is (10 - 50) /
        // 100 = -0.4 and the width 0.5. Heights are divided by fw too, to keep the proportions.
        uv = {_picture.region.x / tw, _picture.region.y / th, _picture.region.width / tw,
              _picture.region.height / th};
        // A trimmed picture keeps its place inside the untrimmed square.
        local = {(_picture.offsetX - fw / 2) / fw, (_picture.offsetY - fh / 2) / fw,
                 _picture.region.width / fw, _picture.region.height / fw};
    }
    render::BlendMode blend = support.blendMode();
    if (blend == render::BlendMode::Auto) blend = render::BlendMode::Normal;
    const Matrix& m = support.matrix();
    for (const Particle& p : particles) {
        if (p.size <= 0) continue;
        // Size is folded into the rotation terms, so one matrix scales, turns and places the quad.
        float cs = std::cos(p.rotation) * p.size, sn = std::sin(p.rotation) * p.size;
        Matrix pm = m * Matrix{cs, sn, -sn, cs, p.x, p.y};
        ParticleColor c = p.color;
        // Only the colour is replaced; the particle's own alpha stays, so the square still fades.
        if (!tex)
            c = {((MISSING_RGB >> 16) & 0xFF) / 255.0f, ((MISSING_RGB >> 8) & 0xFF) / 255.0f,
                 (MISSING_RGB & 0xFF) / 255.0f, c.a};
        uint32_t rgba = packRgba(c, alpha);
        Point p0 = pm.transform(local.x, local.y), p1 = pm.transform(local.right(), local.y),
              p2 = pm.transform(local.x, local.bottom()),
              p3 = pm.transform(local.right(), local.bottom());
        std::array<render::Vertex, 4> q{
            render::Vertex{p0.x, p0.y, uv.x, uv.y, rgba},
            render::Vertex{p1.x, p1.y, uv.right(), uv.y, rgba},
            render::Vertex{p2.x, p2.y, uv.x, uv.bottom(), rgba},
            render::Vertex{p3.x, p3.y, uv.right(), uv.bottom(), rgba},
        };
        support.renderer().drawQuad(q, tex, blend, support.filter());
    }
}

void ParticleSystem::dispose() {
    // Emptying the emitter first means a later render() finds no particles and returns at once.
    _emitter.stop(true);
    DisplayObject::dispose();
}

}  // namespace engine::anim
