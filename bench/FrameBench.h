#pragma once

// What the frame benchmarks share: a renderer that times the GL side of a frame, and the
// texture/blend runs of a stage (what batching can reach at best).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"

namespace bench {

using Clock = std::chrono::steady_clock;
using namespace engine;

inline double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Forwards every call to the GL renderer and keeps the time spent inside it, so the frame's
// time splits into the engine's own work and the GL side.
class TimedRenderer : public render::Renderer {
  public:
    explicit TimedRenderer(render::Renderer& inner) : _in(inner) {}
    double glSeconds = 0;

    template <class F>
    auto timed(F&& f) {
        auto t0 = Clock::now();
        struct Add {
            double& sum;
            Clock::time_point t0;
            ~Add() { sum += seconds(t0, Clock::now()); }
        } add{glSeconds, t0};
        return f();
    }

    std::string driverText() const override { return _in.driverText(); }
    bool wantsPixels() const override { return _in.wantsPixels(); }
    render::TexturePtr createTexture(int w, int h, const uint8_t* rgba) override {
        return timed([&] { return _in.createTexture(w, h, rgba); });
    }
    void updateTexture(render::Texture& t, const uint8_t* rgba) override {
        timed([&] { _in.updateTexture(t, rgba); });
    }
#ifdef PELIO_RENDERER_HAS_UPDATE_REGION
    bool supportsTextureRegions() const override {
        return _in.supportsTextureRegions();
    }
    void updateTextureRegion(render::Texture& t, int x, int y, int w, int h,
                             const uint8_t* rgba) override {
        timed([&] { _in.updateTextureRegion(t, x, y, w, h, rgba); });
    }
#endif
    render::RenderTargetPtr createRenderTarget(int w, int h) override {
        return timed([&] { return _in.createRenderTarget(w, h); });
    }
    void beginFrame(int w, int h, uint32_t rgb) override {
        timed([&] { _in.beginFrame(w, h, rgb); });
    }
    void endFrame() override {
        timed([&] { _in.endFrame(); });
    }
    void setTarget(render::RenderTarget* t) override {
        timed([&] { _in.setTarget(t); });
    }
    void clearTarget(render::RenderTarget& t, uint32_t rgba) override {
        timed([&] { _in.clearTarget(t, rgba); });
    }
    void drawQuad(const std::array<render::Vertex, 4>& c, const render::Texture* t,
                  render::BlendMode b, const render::ColorMatrix* f) override {
        timed([&] { _in.drawQuad(c, t, b, f); });
    }
    void pushClip(const Rect& r) override {
        timed([&] { _in.pushClip(r); });
    }
    void popClip() override {
        timed([&] { _in.popClip(); });
    }
    void beginMask() override {
        timed([&] { _in.beginMask(); });
    }
    void endMask() override {
        timed([&] { _in.endMask(); });
    }
    void popMask() override {
        timed([&] { _in.popMask(); });
    }
    std::vector<uint8_t> readPixels(const Rect& r) override {
        return timed([&] { return _in.readPixels(r); });
    }
    std::vector<uint8_t> readTarget(render::RenderTarget& t) override {
        return timed([&] { return _in.readTarget(t); });
    }

  private:
    render::Renderer& _in;
};

// Texture or blend changes between consecutive quads of one frame, in draw order, from a
// recording of the same stage.
inline int runsOf(display::Stage& stage) {
    render::NullRenderer recorder;
    recorder.setRecording(true);
    stage.render(recorder);
    int changes = 0;
    const render::NullRenderer::Op* last = nullptr;
    for (const auto* q : recorder.quads()) {
        if (!last || q->texture != last->texture || q->blend != last->blend) ++changes;
        last = q;
    }
    return changes;
}

// Screen area covered by one recorded quad, in pixels: the quad cut to its clip and to the
// stage.
inline double coveredArea(const render::NullRenderer::Op& q, const Rect& stage) {
    struct P {
        double x, y;
    };
    // Corners come top-left, top-right, bottom-left, bottom-right: walk them round.
    std::vector<P> poly{{q.corners[0].x, q.corners[0].y},
                        {q.corners[1].x, q.corners[1].y},
                        {q.corners[3].x, q.corners[3].y},
                        {q.corners[2].x, q.corners[2].y}};
    Rect box = q.rect.empty() ? stage : stage.intersection(q.rect);
    if (box.empty()) return 0;
    // Cut by each edge of the box in turn (x >= l, x <= r, y >= t, y <= b).
    auto cut = [&poly](auto inside, auto cross) {
        std::vector<P> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const P a = poly[i], b = poly[(i + 1) % poly.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cross(a, b));
        }
        poly = std::move(out);
    };
    auto atX = [](double x) {
        return [x](P a, P b) { return P{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](double y) {
        return [y](P a, P b) { return P{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    const double l = box.x, r = box.right(), t = box.y, b = box.bottom();
    cut([l](P p) { return p.x >= l; }, atX(l));
    cut([r](P p) { return p.x <= r; }, atX(r));
    cut([t](P p) { return p.y >= t; }, atY(t));
    cut([b](P p) { return p.y <= b; }, atY(b));
    double twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const P a = poly[i], c = poly[(i + 1) % poly.size()];
        twice += a.x * c.y - c.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// The area of every quad one frame draws onto the stage (only the blended ones: `blendedOnly`),
// in screen areas.
inline double drawnAreaOf(display::Stage& stage, bool blendedOnly) {
    render::NullRenderer recorder;
    recorder.setRecording(true);
    stage.render(recorder);
    const Rect screen{0, 0, float(stage.stageWidth()), float(stage.stageHeight())};
    double area = 0;
    for (const auto* q : recorder.quads())
        if (!q->target && (!blendedOnly || q->blend != render::BlendMode::None))
            area += coveredArea(*q, screen);
    return area / (double(screen.width) * screen.height);
}

// Overdraw of one frame: the area of every quad drawn onto the stage, in screen areas.
inline double overdrawOf(display::Stage& stage) {
    return drawnAreaOf(stage, false);
}

// The blended part of it (an opaque picture drawn with blending off costs the rasteriser far
// less).
inline double blendedOf(display::Stage& stage) {
    return drawnAreaOf(stage, true);
}

}  // namespace bench
