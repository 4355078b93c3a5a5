// Frame costs, drawn offscreen with GL, all in one run so the figures compare:
// - BM_BareClear: a clear and a read-back, nothing else (the floor of any frame);
// - BM_Street, BM_Cooking, BM_Popup: scenes the size of a real screen (about one screen of
//   pixels): a street with twelve guests, a cooking scene with a physics pan, a popup with
//   a scroll list;
// - BM_Stress: 2,000 moving pictures and 50 text fields (about 20 screens of pixels);
// - BM_TextChange, BM_TextSteady: a popup's text (title, a two-line message, six counters)
//   with the message and a counter changed every frame, and the same left unchanged: the
//   difference is what a text change costs.
// Counters: logic_ms is everything but the GL renderer's calls and the rasteriser (the
// scene's logic, touch and enter-frame dispatch, the display-list walk, text layout and
// rasterising); render_ms is the time inside the renderer plus the wait for the rasteriser;
// frame_ms is both; bare_ms is a bare frame drawn after each of the scene's on the same
// context, and vs_bare the ratio of the two; draw_calls per frame next to runs, the
// texture/blend changes in draw order (batching must not exceed it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/app/App.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureAtlas.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using display::Image;
using display::Sprite;
using display::TextField;

double seconds(Clock::time_point a, Clock::time_point b) {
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

struct World {
    std::unique_ptr<render::GLContext> context;
    std::unique_ptr<app::App> app;
    std::unique_ptr<TimedRenderer> timed;
    std::vector<std::shared_ptr<render::TextureAtlas>> atlases;
    std::string error;

    bool open() {
        context = render::GLContext::createOffscreen(480, 800, &error);
        if (!context) return false;
        auto renderer = render::GLRenderer::create(*context, &error);
        if (!renderer) return false;
        app = std::make_unique<app::App>(std::move(renderer));
        timed = std::make_unique<TimedRenderer>(app->renderer());
        return true;
    }
    std::shared_ptr<render::TextureAtlas> atlas(const std::string& name) {
        auto a = render::TextureAtlas::load(
            app->renderer(), std::string(PELIO_ASSET_DIR) + "/atlases/" + name + ".xml", &error);
        if (a) atlases.push_back(a);
        return a;
    }
    display::Stage& stage() { return app->stage(); }
    ~World() {
        stage().removeChildren(0, -1, true);
        core::Juggler::main().purge();
        atlases.clear();
        app.reset();
        timed.reset();
        context.reset();
    }
};

// Texture or blend changes between consecutive quads of one frame, in draw order, from a
// recording of the same stage.
int runsOf(display::Stage& stage) {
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

// Runs the scene's frames: logic (the scene's own step, the stage's frame and the juggler),
// then the stage drawn through the timed renderer and a pixel read that waits for the
// rasteriser.
void measure(benchmark::State& state, World& w, const std::function<void(int64_t)>& logic) {
    auto& timed = *w.timed;
    int64_t frame = 0;
    auto step = [&] {
        logic(frame++);
        w.stage().advanceFrame();
        core::Juggler::main().advanceTime(core::FRAME_TIME);
        w.stage().render(timed);
        benchmark::DoNotOptimize(timed.readPixels({0, 0, 1, 1}));
    };
    // A bare frame (an empty stage's clear and the same read) after each of the scene's, on
    // the same context, so that the ratio between them holds through a slow spell.
    display::Stage bare(w.stage().stageWidth(), w.stage().stageHeight());
    auto bareStep = [&] {
        bare.render(*w.timed);
        benchmark::DoNotOptimize(w.timed->readPixels({0, 0, 1, 1}));
    };
    for (int i = 0; i < 5; ++i) step();  // warm up: every texture exists
    double logicSec = 0, glSec = 0, bareSec = 0, calls = 0, quads = 0;
    int lastCalls = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        w.app->renderer().resetStats();
        timed.glSeconds = 0;
        auto t0 = Clock::now();
        step();
        auto t1 = Clock::now();
        glSec += timed.glSeconds;
        logicSec += seconds(t0, t1) - timed.glSeconds;
        lastCalls = w.app->renderer().stats().drawCalls;
        calls += lastCalls;
        quads += w.app->renderer().stats().quads;
        ++frames;
        auto b0 = Clock::now();
        bareStep();
        bareSec += seconds(b0, Clock::now());
    }
    const int runs = runsOf(w.stage());
    const double n = double(std::max<int64_t>(1, frames));
    state.counters["logic_ms"] = 1000 * logicSec / n;
    state.counters["render_ms"] = 1000 * glSec / n;
    state.counters["frame_ms"] = 1000 * (logicSec + glSec) / n;
    state.counters["bare_ms"] = 1000 * bareSec / n;
    state.counters["vs_bare"] = bareSec > 0 ? (logicSec + glSec) / bareSec : 0;
    state.counters["draw_calls"] = calls / n;
    state.counters["runs"] = runs;
    state.counters["quads"] = quads / n;
    // Runs are counted on the last frame's stage (scrolling scenes vary): so are its calls.
    if (lastCalls > runs) state.SkipWithError("more draw calls than texture/blend runs");
    state.SetLabel(w.app->renderer().driverText());
}

std::shared_ptr<TextField> text(display::DisplayObjectContainer& parent, float x, float y, float w,
                                float h, const std::string& s, int size,
                                uint32_t color = 0x202020) {
    auto tf = parent.addChild(std::make_shared<TextField>(w, h, s, "Verdana", size, color, true));
    tf->setPosition(x, y);
    return tf;
}

std::shared_ptr<Image> image(display::DisplayObjectContainer& parent, render::TextureAtlas& a,
                             const std::string& frame, float x, float y) {
    auto img = parent.addChild(std::make_shared<Image>(a.getFrame(frame)));
    img->setPosition(x, y);
    return img;
}

#define OPEN_WORLD(w)                         \
    World w;                                  \
    if (!w.open()) {                          \
        state.SkipWithError(w.error.c_str()); \
        return;                               \
    }

void BM_BareClear(benchmark::State& state) {
    OPEN_WORLD(w);
    measure(state, w, [](int64_t) {});
}
BENCHMARK(BM_BareClear)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// The street: a background, a row of twelve shops with name boards wider than the screen
// (scrolled sideways), twelve guests walking (body, head, hair each), the top bar's counters.
void BM_Street(benchmark::State& state) {
    OPEN_WORLD(w);
    auto intro = w.atlas("intro"), chars = w.atlas("char_ani"), popup = w.atlas("popup"),
         sample = w.atlas("sample");
    if (!intro || !chars || !popup || !sample) return state.SkipWithError(w.error.c_str());
    auto& stage = w.stage();
    auto bg = image(stage, *intro, "bg0000", 0, 0);
    auto street = stage.addChild(std::make_shared<Sprite>());
    // Twelve shops of 160 units: three on screen at a time.
    for (int i = 0; i < 12; ++i) {
        auto shop = street->addChild(std::make_shared<Sprite>());
        shop->setPosition(float(i) * 160, 260);
        auto front = image(*shop, *sample, i % 2 ? "rect_red" : "rect_blue", 10, 0);
        front->setWidth(140);
        front->setHeight(180);
        image(*shop, *sample, "apple", 50, 40);
        text(*shop, 10, 190, 140, 28, "Shop " + std::to_string(i + 1), 16, 0xFFFFFF);
    }
    struct Guest {
        std::shared_ptr<Sprite> s;
        float vx;
    };
    std::vector<Guest> guests;
    core::Random rnd(7);
    auto people = stage.addChild(std::make_shared<Sprite>());
    for (int i = 0; i < 12; ++i) {
        auto g = people->addChild(std::make_shared<Sprite>());
        image(*g, *chars, "lumiBody0000", 0, 40);
        image(*g, *chars, "lumiHead0000", 0, 0);
        image(*g, *chars, "lumiHair0000", 0, 0);
        g->setScale(0.5f);
        g->setPosition(float(rnd.real(0, 480)), float(500 + (i % 4) * 40));
        guests.push_back({g, float(rnd.real(-2, 2))});
    }
    auto bar = stage.addChild(std::make_shared<Sprite>());
    auto barBg = bar->addChild(std::make_shared<display::Quad>(480, 56, 0x5A3A20));
    auto gold = text(*bar, 10, 12, 140, 32, "0", 20, 0xFFE070);
    auto ruby = text(*bar, 170, 12, 140, 32, "0", 20, 0xFF8080);
    auto level = text(*bar, 330, 12, 140, 32, "Lv 1", 20, 0xFFFFFF);
    image(*bar, *popup, "closeBtn0000", 420, 4);
    measure(state, w, [&](int64_t f) {
        street->setX(-std::fmod(float(f) * 2, 1440));
        for (auto& g : guests) {
            float x = g.s->x() + g.vx;
            if (x < -40 || x > 480) g.vx = -g.vx;
            g.s->setX(x);
        }
        if (f % 10 == 0) gold->setText(std::to_string(f * 13));
        if (f % 30 == 0) ruby->setText(std::to_string(f / 30));
    });
    (void)bg, (void)barBg, (void)level;
}
BENCHMARK(BM_Street)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// Cooking: a kitchen background, a pan on a physics body that tilts, eight ingredients
// bouncing in it, tools, a timer and a score.
void BM_Cooking(benchmark::State& state) {
    OPEN_WORLD(w);
    auto intro = w.atlas("intro"), sample = w.atlas("sample"), popup = w.atlas("popup");
    if (!intro || !sample || !popup) return state.SkipWithError(w.error.c_str());
    auto& stage = w.stage();
    image(stage, *intro, "bg0000", 0, 0);
    physics::Space space;
    space.setGravity(0, 600);
    space.addStaticRect({40, 620, 400, 20});
    space.addStaticRect({40, 380, 20, 260});
    space.addStaticRect({420, 380, 20, 260});
    auto panLayer = stage.addChild(std::make_shared<Sprite>());
    auto pan = image(*panLayer, *sample, "circle_green", 240, 560);
    pan->setWidth(360);
    pan->setHeight(140);
    pan->alignPivotCenter();
    struct Piece {
        physics::Body* body;
        std::shared_ptr<Image> img;
    };
    std::vector<Piece> pieces;
    for (int i = 0; i < 8; ++i) {
        auto& b = space.createBody();
        b.setCircle(20);
        b.setMass(1);
        b.setPosition(80 + i * 40, 420);
        space.addBody(b);
        auto img = image(*panLayer, *sample, i % 2 ? "apple" : "triangle", 0, 0);
        img->alignPivotCenter();
        pieces.push_back({&b, img});
    }
    for (int i = 0; i < 4; ++i) image(stage, *sample, "btn_up", 20 + i * 115, 680);
    auto timer = text(stage, 20, 20, 200, 40, "0:30", 28, 0xFFFFFF);
    auto score = text(stage, 260, 20, 200, 40, "0", 28, 0xFFFF80);
    measure(state, w, [&](int64_t f) {
        space.step();
        for (auto& p : pieces) {
            Point q = p.body->position();
            p.img->setPosition(float(q.x), float(q.y));
            p.img->setRotation(float(p.body->angle()));
        }
        pan->setRotation(0.1f * std::sin(float(f) * 0.05f));
        if (f % 60 == 0) timer->setText("0:" + std::to_string(30 - (f / 60) % 30));
        if (f % 12 == 0) score->setText(std::to_string(f * 3));
        if (f % 240 == 0)
            for (auto& p : pieces) p.body->setVelocity(0, -500);
    });
}
BENCHMARK(BM_Cooking)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// A popup over the street: a dimmer, a panel, a title, a list of 40 rows (icon, name,
// price) in a clip rectangle that scrolls, and two buttons.
void BM_Popup(benchmark::State& state) {
    OPEN_WORLD(w);
    auto intro = w.atlas("intro"), popup = w.atlas("popup"), sample = w.atlas("sample");
    if (!intro || !popup || !sample) return state.SkipWithError(w.error.c_str());
    auto& stage = w.stage();
    image(stage, *intro, "bg0000", 0, 0);
    auto dim = stage.addChild(std::make_shared<display::Quad>(480, 800, 0x000000));
    dim->setAlpha(0.5f);
    auto panel = image(stage, *popup, "popBgS0000", 0, 0);
    panel->setWidth(440);
    panel->setHeight(600);
    panel->setPosition(20, 100);
    text(stage, 40, 120, 400, 40, "Recipes", 26, 0x5A3A20);
    auto viewport = stage.addChild(std::make_shared<Sprite>());
    viewport->setPosition(40, 170);
    viewport->setClipRect(Rect{0, 0, 400, 420});
    auto list = viewport->addChild(std::make_shared<Sprite>());
    constexpr int ROWS = 40;
    for (int i = 0; i < ROWS; ++i) {
        auto row = list->addChild(std::make_shared<Sprite>());
        row->setY(float(i) * 70);
        auto icon = image(*row, *sample, i % 3 ? "apple" : "circle_green", 4, 3);
        icon->setWidth(64);
        icon->setHeight(64);
        text(*row, 80, 8, 220, 28, "Dish number " + std::to_string(i + 1), 18);
        text(*row, 80, 36, 220, 26, std::to_string((i + 1) * 150) + " gold", 14, 0x806020);
    }
    image(stage, *popup, "okBtn0000", 100, 610);
    image(stage, *popup, "noBtn0000", 260, 610);
    measure(state, w, [&](int64_t f) {
        // Back and forth over the whole list.
        float span = ROWS * 70 - 420;
        float t = std::fmod(float(f) * 3, 2 * span);
        list->setY(-(t < span ? t : 2 * span - t));
    });
}
BENCHMARK(BM_Popup)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// The stress scene: 2,000 moving pictures from one atlas and 50 text fields, a tenth of
// them changing every frame.
void BM_Stress(benchmark::State& state) {
    OPEN_WORLD(w);
    auto atlas = w.atlas("sample");
    if (!atlas) return state.SkipWithError(w.error.c_str());
    constexpr int SPRITES = 2000, TEXTS = 50;
    struct Mover {
        std::shared_ptr<Image> image;
        float vx, vy, spin;
    };
    std::vector<Mover> movers;
    std::vector<std::shared_ptr<TextField>> texts;
    auto names = atlas->names();
    core::Random rnd(42);
    auto layer = w.stage().addChild(std::make_shared<Sprite>());
    for (int i = 0; i < SPRITES; ++i) {
        auto img = std::make_shared<Image>(atlas->getFrame(names[size_t(i) % names.size()]));
        img->setPosition(float(rnd.real(0, 480)), float(rnd.real(0, 800)));
        img->alignPivotCenter();
        layer->addChild(img);
        movers.push_back(
            {img, float(rnd.real(-3, 3)), float(rnd.real(-3, 3)), float(rnd.real(-0.05, 0.05))});
    }
    for (int i = 0; i < TEXTS; ++i)
        texts.push_back(text(w.stage(), float(i % 3) * 160, float(i / 3) * 47, 140, 30,
                             "Score " + std::to_string(i), 16));
    measure(state, w, [&](int64_t frame) {
        for (auto& m : movers) {
            auto& img = *m.image;
            float x = img.x() + m.vx, y = img.y() + m.vy;
            if (x < 0 || x > 480) m.vx = -m.vx;
            if (y < 0 || y > 800) m.vy = -m.vy;
            img.setPosition(x, y);
            img.setRotation(img.rotation() + m.spin);
        }
        for (int i = 0; i < TEXTS / 10; ++i)
            texts[size_t((frame * (TEXTS / 10) + i) % TEXTS)]->setText(
                "Score " + std::to_string(frame * 7 + i));
    });
    state.counters["sprites"] = SPRITES;
    state.counters["texts"] = TEXTS;
}
BENCHMARK(BM_Stress)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

// A popup's text; with `change`, the message and one counter take a new text every frame.
void textScene(benchmark::State& state, bool change) {
    OPEN_WORLD(w);
    auto& stage = w.stage();
    auto panel = stage.addChild(std::make_shared<display::Quad>(440, 420, 0xFFF4E0));
    panel->setPosition(20, 190);
    text(stage, 40, 210, 400, 40, "Daily reward", 28, 0x533286);
    auto msg = text(stage, 40, 260, 400, 70, "", 18, 0x4F1A17);
    std::vector<std::shared_ptr<TextField>> counters;
    for (int i = 0; i < 6; ++i)
        counters.push_back(text(stage, 40 + float(i % 3) * 135, 350 + float(i / 3) * 60, 120, 40,
                                "x " + std::to_string(i * 7), 20, 0x202020));
    auto message = [](int64_t f) {
        return "Get " + std::to_string(100 + f % 900) + " gold and " + std::to_string(f % 50) +
               " rubies for coming back today!";
    };
    msg->setText(message(0));
    measure(state, w, [&](int64_t f) {
        if (!change) return;
        msg->setText(message(f));
        counters[size_t(f % 6)]->setText("x " + std::to_string(f % 1000));
    });
}

void BM_TextChange(benchmark::State& state) {
    textScene(state, true);
}
BENCHMARK(BM_TextChange)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

void BM_TextSteady(benchmark::State& state) {
    textScene(state, false);
}
BENCHMARK(BM_TextSteady)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

BENCHMARK_MAIN();
