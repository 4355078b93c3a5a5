// A busy frame: 2,000 moving pictures from one atlas and 50 text fields, drawn offscreen
// with GL. Counters: logic and render time per frame, draw calls per frame and the number
// of texture/blend changes in draw order (the batching must not exceed it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureAtlas.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int SPRITES = 2000;
constexpr int TEXTS = 50;

struct Mover {
    std::shared_ptr<display::Image> image;
    float vx, vy, spin;
};

struct Scene {
    std::unique_ptr<render::GLContext> context;
    std::unique_ptr<app::App> app;
    std::shared_ptr<render::TextureAtlas> atlas;
    std::vector<Mover> movers;
    std::vector<std::shared_ptr<display::TextField>> texts;
    std::string error;
    int64_t frame = 0;

    bool build() {
        context = render::GLContext::createOffscreen(480, 800, &error);
        if (!context) return false;
        auto renderer = render::GLRenderer::create(*context, &error);
        if (!renderer) return false;
        app = std::make_unique<app::App>(std::move(renderer));
        atlas = render::TextureAtlas::load(
            app->renderer(), std::string(PELIO_ASSET_DIR) + "/atlases/sample.xml", &error);
        if (!atlas) return false;
        auto names = atlas->names();
        core::Random rnd(42);
        auto layer = app->stage().addChild(std::make_shared<display::Sprite>());
        for (int i = 0; i < SPRITES; ++i) {
            auto img =
                std::make_shared<display::Image>(atlas->getFrame(names[size_t(i) % names.size()]));
            img->setPosition(float(rnd.real(0, 480)), float(rnd.real(0, 800)));
            img->alignPivotCenter();
            layer->addChild(img);
            movers.push_back({img, float(rnd.real(-3, 3)), float(rnd.real(-3, 3)),
                              float(rnd.real(-0.05, 0.05))});
        }
        for (int i = 0; i < TEXTS; ++i) {
            auto tf = std::make_shared<display::TextField>(140, 30, "Score " + std::to_string(i),
                                                           "Verdana", 16, 0x202020, true);
            tf->setPosition(float(i % 3) * 160, float(i / 3) * 47);
            app->stage().addChild(tf);
            texts.push_back(tf);
        }
        return true;
    }

    void logic() {
        for (auto& m : movers) {
            auto& img = *m.image;
            float x = img.x() + m.vx, y = img.y() + m.vy;
            if (x < 0 || x > 480) m.vx = -m.vx;
            if (y < 0 || y > 800) m.vy = -m.vy;
            img.setPosition(x, y);
            img.setRotation(img.rotation() + m.spin);
        }
        // A tenth of the texts change every frame (counters ticking).
        for (int i = 0; i < TEXTS / 10; ++i) {
            auto& tf = texts[size_t((frame * (TEXTS / 10) + i) % TEXTS)];
            tf->setText("Score " + std::to_string(frame * 7 + i));
        }
        app->stage().advanceFrame();
        ++frame;
    }

    // Texture or blend changes between consecutive quads of one frame, in draw order, taken
    // from a recording of the same stage, so the limit follows the scene.
    int stateChanges() {
        render::NullRenderer recorder;
        recorder.setRecording(true);
        app->stage().render(recorder);
        int changes = 0;
        const render::NullRenderer::Op* last = nullptr;
        for (const auto* q : recorder.quads()) {
            if (!last || q->texture != last->texture || q->blend != last->blend) ++changes;
            last = q;
        }
        return changes;
    }

    ~Scene() {
        texts.clear();
        movers.clear();
        atlas.reset();
        app.reset();
        context.reset();
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Scene scene;
    if (!scene.build()) {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    auto& renderer = scene.app->renderer();
    // Warm up: every text texture exists.
    for (int i = 0; i < 3; ++i) {
        scene.logic();
        scene.app->stage().render(renderer);
    }
    double logicSec = 0, renderSec = 0, calls = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        scene.logic();
        auto t1 = Clock::now();
        renderer.resetStats();
        scene.app->stage().render(renderer);
        // Reading a pixel waits for the rasteriser, so the time covers the drawing itself.
        benchmark::DoNotOptimize(renderer.readPixels({0, 0, 1, 1}));
        auto t2 = Clock::now();
        logicSec += std::chrono::duration<double>(t1 - t0).count();
        renderSec += std::chrono::duration<double>(t2 - t1).count();
        calls += renderer.stats().drawCalls;
        ++frames;
    }
    const int changes = scene.stateChanges();
    state.counters["logic_ms"] = 1000 * logicSec / double(frames);
    state.counters["render_ms"] = 1000 * renderSec / double(frames);
    state.counters["draw_calls"] = calls / double(frames);
    state.counters["state_changes"] = changes;
    state.counters["sprites"] = SPRITES;
    state.counters["texts"] = TEXTS;
    if (calls / double(frames) > changes)
        state.SkipWithError("more draw calls than texture/blend changes");
    state.SetLabel(renderer.driverText());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
