#pragma once

// What the frame benchmarks share: a renderer that times the GL side of a frame, and the
// texture/blend runs of a stage (what batching can reach at best).
#include <chrono>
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

}  // namespace bench
