#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/media/Bitmap.h"
#include "engine/render/BitmapTexture.h"

using engine::Rect;
using engine::media::Bitmap;
using engine::render::BitmapTexture;
using engine::render::BlendMode;
using engine::render::ColorMatrix;
using engine::render::GLContext;
using engine::render::GLRenderer;
using gltest::quad;

namespace {

class GLRendererTest : public gltest::GLFixture {};

// A stage pixel and the colour it should have.
struct Probe {
    float x, y;
    int r, g, b;
};

// 2x2 picture: top row red, green; bottom row blue, white.
Bitmap fourColours() {
    Bitmap b(2, 2);
    b.setPixel(0, 0, 0xFF0000FF);
    b.setPixel(1, 0, 0x00FF00FF);
    b.setPixel(0, 1, 0x0000FFFF);
    b.setPixel(1, 1, 0xFFFFFFFF);
    return b;
}

}  // namespace

TEST_F(GLRendererTest, DriverTextNamesSoftwareRasteriser) {
    std::string text = renderer->driverText();
    EXPECT_FALSE(text.empty());
    if (text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos) {
        EXPECT_TRUE(renderer->isSoftware()) << text;
    }
}

TEST_F(GLRendererTest, BatchesUntilStateChanges) {
    auto a = renderer->createTexture(4, 4, nullptr);
    auto b = renderer->createTexture(4, 4, nullptr);
    ColorMatrix grey = ColorMatrix::greyscale();
    ColorMatrix identity;
    struct Step {
        const engine::render::Texture* tex;
        BlendMode blend;
        const ColorMatrix* filter;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int drawCalls;
    };
    const Case cases[] = {
        {"same texture", std::vector<Step>(10, {a.get(), BlendMode::Normal, nullptr}), 1},
        {"auto is normal",
         {{a.get(), BlendMode::Normal, nullptr}, {a.get(), BlendMode::Auto, nullptr}},
         1},
        {"identity filter is no filter",
         {{a.get(), BlendMode::Normal, nullptr}, {a.get(), BlendMode::Normal, &identity}},
         1},
        {"texture changes",
         {{a.get(), BlendMode::Normal, nullptr},
          {b.get(), BlendMode::Normal, nullptr},
          {a.get(), BlendMode::Normal, nullptr}},
         3},
        {"flat quads share one batch",
         {{nullptr, BlendMode::Normal, nullptr}, {nullptr, BlendMode::Normal, nullptr}},
         1},
        {"blend changes",
         {{a.get(), BlendMode::Normal, nullptr},
          {a.get(), BlendMode::Add, nullptr},
          {a.get(), BlendMode::Add, nullptr},
          {a.get(), BlendMode::Screen, nullptr}},
         3},
        {"filter changes",
         {{a.get(), BlendMode::Normal, nullptr},
          {a.get(), BlendMode::Normal, &grey},
          {a.get(), BlendMode::Normal, &grey}},
         2},
    };
    for (const auto& c : cases) {
        renderer->beginFrame(480, 800, 0);
        renderer->resetStats();
        for (const auto& s : c.steps)
            renderer->drawQuad(quad(0, 0, 10, 10), s.tex, s.blend, s.filter);
        renderer->endFrame();
        EXPECT_EQ(renderer->stats().drawCalls, c.drawCalls) << c.name;
        EXPECT_EQ(renderer->stats().quads, static_cast<int>(c.steps.size())) << c.name;
    }

    // Clips and masks break the batch too; an empty flush draws nothing.
    renderer->beginFrame(480, 800, 0);
    renderer->resetStats();
    renderer->drawQuad(quad(0, 0, 10, 10), a.get(), BlendMode::Normal, nullptr);
    renderer->pushClip({0, 0, 5, 5});
    renderer->drawQuad(quad(0, 0, 10, 10), a.get(), BlendMode::Normal, nullptr);
    renderer->popClip();
    renderer->flush();
    renderer->flush();
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 2);

    // A very long run is split at the batch limit only (side by side: quads at the same corners
    // would ride on one another).
    renderer->beginFrame(480, 800, 0);
    renderer->resetStats();
    for (int i = 0; i < GLRenderer::MAX_BATCH_QUADS + 1; ++i) {
        renderer->drawQuad(quad(float(i % 480), float(i / 480), 1, 1), a.get(), BlendMode::Normal,
                           nullptr);
    }
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 2);
}

// Every batch draws the vertices it sent, wherever they lie in the vertex ring: near its far
// end, and again from its start once it is full and handed fresh storage.
TEST_F(GLRendererTest, BatchesDrawTheirOwnVerticesAllAlongTheVertexRing) {
    // Two textures taking turns close each batch; twelve of 3000 quads fill the ring twice.
    auto white = BitmapTexture::toTexture(*renderer, Bitmap(1, 1, 0xFFFFFFFF));
    auto other = BitmapTexture::toTexture(*renderer, Bitmap(1, 1, 0xFFFFFFFF));
    constexpr int BATCHES = 12, QUADS = 3000;
    const int orphansBefore = renderer->ringOrphans();
    renderer->beginFrame(480, 800, 0x000000);
    for (int b = 0; b < BATCHES; ++b) {
        const auto* tex = (b % 2 ? other : white).get();
        // All but the last under its square, which paints over them; no two in a row at the
        // same corners (those would be laid one over the other as one).
        for (int q = 0; q + 1 < QUADS; ++q)
            renderer->drawQuad(quad(float(30 * b + 1 + q % 2), 100, 7, 8, 0xFF0000FF), tex,
                               BlendMode::Normal, nullptr);
        const uint32_t rgba = 0x000000FF | uint32_t(20 * (b + 1)) << 16;
        renderer->drawQuad(quad(float(30 * b), 99, 10, 10, rgba), tex, BlendMode::Normal, nullptr);
    }
    renderer->endFrame();
    EXPECT_GE(renderer->ringOrphans() - orphansBefore, 2);
    for (int b = 0; b < BATCHES; ++b) {
        SCOPED_TRACE(b);
        EXPECT_RGBA_NEAR(pixel(float(30 * b + 5), 104), 0, 20 * (b + 1), 0, 255, 0);
        EXPECT_RGBA_NEAR(pixel(float(30 * b + 20), 104), 0, 0, 0, 255, 0);
    }
}

TEST_F(GLRendererTest, BlendModesOnTheStage) {
    // Background (0.2, 0.4, 0.6), source grey 0.5 at alpha 0.5 (premultiplied 0.25).
    const float dst[3] = {0.2f, 0.4f, 0.6f}, s = 0.25f, sa = 0.5f;
    struct Case {
        BlendMode mode;
        float (*f)(float src, float srcAlpha, float dst);
    };
    const Case cases[] = {
        {BlendMode::Normal, [](float x, float a, float d) { return x + d * (1 - a); }},
        {BlendMode::Add, [](float x, float, float d) { return std::min(1.0f, x + d); }},
        {BlendMode::Screen, [](float x, float, float d) { return x + d * (1 - x); }},
        {BlendMode::Multiply, [](float x, float a, float d) { return x * d + d * (1 - a); }},
        {BlendMode::Erase, [](float, float a, float d) { return d * (1 - a); }},
        {BlendMode::None, [](float x, float, float) { return x; }},
    };
    for (const auto& c : cases) {
        renderer->beginFrame(480, 800, 0x336699);
        renderer->drawQuad(quad(10, 10, 20, 20, 0x80808080), nullptr, c.mode, nullptr);
        auto px = pixel(20, 20);
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_NEAR(px[ch], 255 * c.f(s, sa, dst[ch]), 2.5)
                << "mode " << int(c.mode) << " channel " << ch;
        }
        EXPECT_RGBA_NEAR(pixel(5, 5), 0x33, 0x66, 0x99, 255, 0);  // untouched
        renderer->endFrame();
    }
}

// The stage's clear waits until something would show it: pictures drawn without blending that
// cover the whole stage first leave nothing to clear, and no pixel ever shows the frame before.
TEST_F(GLRendererTest, TheStageIsClearedWhereverNothingDrawnWithoutBlendingCoversItFirst) {
    auto& r = *renderer;
    auto plain = [&r](float x, float y, float w, float h, uint32_t rgba) {
        r.drawQuad(quad(x, y, w, h, rgba), nullptr, BlendMode::None, nullptr);
    };
    auto veil = [&r](float x, float y, float w, float h) {  // white at half alpha, blended
        r.drawQuad(quad(x, y, w, h, 0xFFFFFF80), nullptr, BlendMode::Normal, nullptr);
    };
    // The clear colour (0x336699) under the veil, and the veil over the red picture.
    constexpr int VR = 0xFF, VG = 0x80, VB = 0x80, CR = 0x99, CG = 0xB2, CB = 0xCC;
    struct Case {
        const char* name;
        std::function<void()> draw;
        int clears;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"pictures without blending cover the stage before anything blends",
         [&] {
             plain(0, 0, 480, 300, 0xFF0000FF);
             veil(100, 100, 100, 100);
             plain(0, 300, 480, 500, 0x00FF00FF);
             veil(100, 500, 100, 100);
         },
         0,
         {{150, 150, VR, VG, VB},
          {50, 50, 255, 0, 0},
          {150, 550, 0x80, 0xFF, 0x80},
          {50, 700, 0, 255, 0}}},
        {"a blended quad where no picture covers the stage yet",
         [&] {
             plain(0, 0, 480, 400, 0xFF0000FF);
             veil(100, 350, 100, 100);
         },
         1,
         {{150, 375, VR, VG, VB},
          {150, 425, CR, CG, CB},
          {50, 600, 0x33, 0x66, 0x99},
          {50, 50, 255, 0, 0}}},
        {"blended quads scattered where no picture covers: one clear for all",
         [&] {
             plain(0, 0, 480, 400, 0xFF0000FF);
             veil(10, 450, 20, 20);
             veil(300, 600, 20, 20);
             veil(100, 750, 20, 20);
         },
         1,
         {{20, 460, CR, CG, CB}, {310, 610, CR, CG, CB}, {200, 500, 0x33, 0x66, 0x99}}},
        {"nothing drawn", [] {}, 1, {{10, 10, 0x33, 0x66, 0x99}, {470, 790, 0x33, 0x66, 0x99}}},
        {"a blended quad over the whole stage first",
         [&] { veil(0, 0, 480, 800); },
         1,
         {{240, 400, CR, CG, CB}}},
        {"a picture without blending under a mask of two pictures",
         [&] {
             r.beginMask();
             r.drawQuad(quad(0, 0, 100, 100), nullptr, BlendMode::Normal, nullptr);
             r.drawQuad(quad(200, 0, 100, 100), nullptr, BlendMode::Normal, nullptr);
             r.endMask();
             plain(0, 0, 480, 800, 0xFF0000FF);
             r.popMask();
         },
         -1,
         {{50, 50, 255, 0, 0}, {150, 50, 0x33, 0x66, 0x99}, {250, 500, 0x33, 0x66, 0x99}}},
        {"a turned picture without blending",
         [&] {
             auto q = quad(0, 0, 100, 100, 0xFF0000FF);
             q[0].x = 240, q[0].y = 300;  // a diamond about (240, 400)
             q[1].x = 340, q[1].y = 400;
             q[2].x = 140, q[2].y = 400;
             q[3].x = 240, q[3].y = 500;
             r.drawQuad(q, nullptr, BlendMode::None, nullptr);
             plain(0, 0, 480, 300, 0x00FF00FF);
             plain(0, 500, 480, 300, 0x00FF00FF);
         },
         -1,
         {{240, 400, 255, 0, 0}, {150, 310, 0x33, 0x66, 0x99}, {10, 400, 0x33, 0x66, 0x99}}},
        {"a picture without blending under a clip",
         [&] {
             r.pushClip({0, 0, 240, 800});
             plain(0, 0, 480, 800, 0xFF0000FF);
             r.popClip();
         },
         -1,
         {{100, 400, 255, 0, 0}, {300, 400, 0x33, 0x66, 0x99}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A frame of another colour first: none of it may show.
        r.beginFrame(480, 800, 0xFF00FF);
        r.endFrame();
        const int before = r.stageClears();
        r.beginFrame(480, 800, 0x336699);
        c.draw();
        r.endFrame();
        const int clears = r.stageClears() - before;
        if (c.clears >= 0)
            EXPECT_EQ(clears, c.clears);
        else
            EXPECT_GE(clears, 1);
        for (const auto& p : c.probes) {
            SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
            EXPECT_RGBA_NEAR(pixel(p.x, p.y), p.r, p.g, p.b, 255, 2);
        }
    }
    // Read in the middle of a frame, the stage shows no earlier one either.
    r.beginFrame(480, 800, 0x336699);
    plain(0, 0, 480, 400, 0xFF0000FF);
    EXPECT_RGBA_NEAR(pixel(50, 600), 0x33, 0x66, 0x99, 255, 0);
    veil(0, 500, 100, 100);
    r.endFrame();
    EXPECT_RGBA_NEAR(pixel(50, 550), CR, CG, CB, 255, 2);
}

TEST_F(GLRendererTest, TintAlphaAndColourMatrix) {
    auto white = BitmapTexture::toTexture(*renderer, Bitmap(4, 4, 0xFFFFFFFF));
    renderer->beginFrame(480, 800, 0x000000);
    // Tint multiplies the picture; vertex alpha fades it.
    renderer->drawQuad(quad(0, 0, 10, 10, 0xFF8000FF), white.get(), BlendMode::Normal, nullptr);
    renderer->drawQuad(quad(10, 0, 10, 10, 0xFFFFFF40), white.get(), BlendMode::Normal, nullptr);
    ColorMatrix grey = ColorMatrix::greyscale();
    ColorMatrix bright = ColorMatrix::brightness(0.25f);
    renderer->drawQuad(quad(20, 0, 10, 10, 0xFF0000FF), white.get(), BlendMode::Normal, &grey);
    renderer->drawQuad(quad(30, 0, 10, 10, 0x404040FF), white.get(), BlendMode::Normal, &bright);
    // Brightness never lifts what is transparent.
    renderer->drawQuad(quad(40, 0, 10, 10, 0xFFFFFF00), white.get(), BlendMode::Normal, &bright);
    EXPECT_RGBA_NEAR(pixel(5, 5), 255, 128, 0, 255, 1);
    EXPECT_RGBA_NEAR(pixel(15, 5), 64, 64, 64, 255, 1);
    EXPECT_RGBA_NEAR(pixel(25, 5), 76, 76, 76, 255, 1);
    EXPECT_RGBA_NEAR(pixel(35, 5), 128, 128, 128, 255, 1);
    EXPECT_RGBA_NEAR(pixel(45, 5), 0, 0, 0, 255, 0);
    renderer->endFrame();
}

TEST_F(GLRendererTest, TexturesKeepTheirOrientation) {
    auto tex = BitmapTexture::toTexture(*renderer, fourColours());
    renderer->beginFrame(480, 800, 0);
    renderer->drawQuad(quad(100, 200, 20, 20), tex.get(), BlendMode::Normal, nullptr);
    EXPECT_RGBA_NEAR(pixel(102, 202), 255, 0, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(118, 202), 0, 255, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(102, 218), 0, 0, 255, 255, 0);
    EXPECT_RGBA_NEAR(pixel(118, 218), 255, 255, 255, 255, 0);

    // Replacing the pixels shows at once, also mid-batch.
    renderer->drawQuad(quad(0, 0, 4, 4), tex.get(), BlendMode::Normal, nullptr);
    Bitmap green(2, 2, 0x00FF00FF);
    renderer->updateTexture(*tex, green.data());
    renderer->drawQuad(quad(200, 0, 10, 10), tex.get(), BlendMode::Normal, nullptr);
    EXPECT_RGBA_NEAR(pixel(205, 5), 0, 255, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(0, 0), 255, 0, 0, 255, 0);
    renderer->endFrame();
}

// Texels laid one to a pixel at whole-pixel places come out as they are; a picture moved by half
// a pixel or scaled is still filtered between its texels, also when it shares a batch with one
// laid exactly.
TEST_F(GLRendererTest, PicturesLaidTexelForPixelKeepTheirTexelsAndOthersStayFiltered) {
    Bitmap stripes(2, 1);
    stripes.setPixel(0, 0, 0x000000FF);
    stripes.setPixel(1, 0, 0xFFFFFFFF);
    auto tex = BitmapTexture::toTexture(*renderer, stripes);
    struct Probe {
        float x;
        int grey;
    };
    struct Case {
        const char* name;
        std::vector<std::array<engine::render::Vertex, 4>> quads;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"texel for pixel", {quad(10, 10, 2, 1)}, {{10, 0}, {11, 255}}},
        {"half a pixel off", {quad(20.5f, 10, 2, 1)}, {{21, 128}}},
        {"scaled twice", {quad(30, 10, 4, 1)}, {{31, 64}, {32, 191}}},
        {"exact and off in one batch",
         {quad(40, 10, 2, 1), quad(50.5f, 10, 2, 1)},
         {{40, 0}, {41, 255}, {51, 128}}},
        {"mirrored texel for pixel", {quad(62, 10, -2, 1)}, {{60, 255}, {61, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->resetStats();
        renderer->beginFrame(480, 800, 0xFF0000);
        for (const auto& q : c.quads) renderer->drawQuad(q, tex.get(), BlendMode::Normal, nullptr);
        for (const auto& p : c.probes)
            EXPECT_RGBA_NEAR(pixel(p.x, 10), p.grey, p.grey, p.grey, 255, 1);
        renderer->endFrame();
        EXPECT_EQ(renderer->stats().drawCalls, 1);
    }
}

TEST_F(GLRendererTest, NestedClipsIntersect) {
    renderer->beginFrame(480, 800, 0x000000);
    renderer->pushClip({10, 10, 100, 100});
    renderer->pushClip({50, 50, 100, 100});
    renderer->drawQuad(quad(0, 0, 200, 200, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
    renderer->popClip();
    renderer->drawQuad(quad(0, 0, 30, 30, 0x00FF00FF), nullptr, BlendMode::Normal, nullptr);
    renderer->popClip();
    renderer->popClip();  // one too many: ignored
    renderer->drawQuad(quad(300, 300, 10, 10, 0x0000FFFF), nullptr, BlendMode::Normal, nullptr);
    const Probe probes[] = {
        {55, 55, 255, 0, 0}, {105, 105, 255, 0, 0}, {45, 55, 0, 0, 0}, {115, 60, 0, 0, 0},
        {60, 112, 0, 0, 0},  {15, 15, 0, 255, 0},   {5, 5, 0, 0, 0},   {305, 305, 0, 0, 255},
    };
    for (const auto& p : probes) {
        auto px = pixel(p.x, p.y);
        EXPECT_EQ(px[0], p.r) << p.x << "," << p.y;
        EXPECT_EQ(px[1], p.g) << p.x << "," << p.y;
        EXPECT_EQ(px[2], p.b) << p.x << "," << p.y;
    }
    // Disjoint clips draw nothing.
    renderer->pushClip({0, 400, 10, 10});
    renderer->pushClip({20, 400, 10, 10});
    renderer->drawQuad(quad(0, 400, 40, 10, 0xFFFFFFFF), nullptr, BlendMode::Normal, nullptr);
    renderer->popClip();
    renderer->popClip();
    EXPECT_RGBA_NEAR(pixel(5, 405), 0, 0, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(25, 405), 0, 0, 0, 255, 0);
    renderer->endFrame();
}

TEST_F(GLRendererTest, MasksFromPictureAlphaNest) {
    // Mask picture: left half opaque, right half transparent.
    Bitmap left(2, 1);
    left.setPixel(0, 0, 0xFFFFFFFF);
    auto leftTex = renderer->createTexture(2, 1, left.data());
    renderer->beginFrame(480, 800, 0x000000);

    renderer->beginMask();
    renderer->drawQuad(quad(0, 0, 100, 100), leftTex.get(), BlendMode::Normal, nullptr);
    renderer->endMask();
    // Nothing of the mask itself shows.
    EXPECT_RGBA_NEAR(pixel(10, 10), 0, 0, 0, 255, 0);
    renderer->drawQuad(quad(0, 0, 100, 100, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
    EXPECT_RGBA_NEAR(pixel(10, 50), 255, 0, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(90, 50), 0, 0, 0, 255, 0);

    // Inner mask: the top half, within the outer mask -> top-left quarter only. Drawn at alpha
    // 0: only the picture's alpha counts.
    renderer->beginMask();
    renderer->drawQuad(quad(0, 0, 100, 50, 0xFFFFFF00), nullptr, BlendMode::Normal, nullptr);
    renderer->endMask();
    renderer->drawQuad(quad(0, 0, 100, 100, 0x00FF00FF), nullptr, BlendMode::Normal, nullptr);
    EXPECT_RGBA_NEAR(pixel(10, 10), 0, 255, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(90, 10), 0, 0, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(10, 90), 255, 0, 0, 255, 0);
    renderer->popMask();

    // Back to the outer mask.
    renderer->drawQuad(quad(0, 0, 100, 100, 0x0000FFFF), nullptr, BlendMode::Normal, nullptr);
    EXPECT_RGBA_NEAR(pixel(10, 10), 0, 0, 255, 255, 0);
    EXPECT_RGBA_NEAR(pixel(10, 90), 0, 0, 255, 255, 0);
    EXPECT_RGBA_NEAR(pixel(90, 10), 0, 0, 0, 255, 0);
    renderer->popMask();

    // Unmasked again.
    renderer->drawQuad(quad(0, 0, 100, 100, 0xFFFFFFFF), nullptr, BlendMode::Normal, nullptr);
    EXPECT_RGBA_NEAR(pixel(90, 90), 255, 255, 255, 255, 0);
    renderer->popMask();  // unbalanced: ignored
    renderer->endFrame();
}

// A frame's masks leave the stencil as they found it, or the next frame clears it: a mask
// drawn in a later frame shows its pictures only inside itself, whatever masks came before.
TEST_F(GLRendererTest, MasksLeaveNoMarksForTheNextFrame) {
    auto& r = *renderer;
    // A mask of two pictures (so it goes through the stencil) over (x, 0, 100, 100).
    auto raise = [&r](float x, bool turned = false) {
        r.beginMask();
        for (float half : {0.0f, 50.0f}) {
            auto q = quad(x + half, 0, 50, 100);
            if (turned)  // a quarter of a turn about its own centre, still inside the square
                for (auto& c : q) {
                    const float cx = x + half + 25, cy = 50, dx = c.x - cx, dy = c.y - cy;
                    c.x = cx - dy * 0.5f, c.y = cy + dx;
                }
            r.drawQuad(q, nullptr, BlendMode::Normal, nullptr);
        }
        r.endMask();
    };
    auto fill = [&r] {
        r.drawQuad(quad(0, 0, 480, 800, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
    };
    struct Case {
        const char* name;
        std::function<void()> firstFrame;
    };
    const Case cases[] = {
        {"a mask popped", [&] { raise(0), fill(), r.popMask(); }},
        {"masks nested and popped",
         [&] {
             raise(0), raise(0), fill(), r.popMask();
             fill(), r.popMask();
         }},
        {"a mask under a clip, popped",
         [&] {
             r.pushClip({20, 20, 40, 40});
             raise(0), fill(), r.popMask();
             r.popClip();
         }},
        {"a turned mask, popped", [&] { raise(0, true), fill(), r.popMask(); }},
        {"a mask still raised when the frame ends", [&] { raise(0), fill(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        r.beginFrame(480, 800, 0x000000);
        c.firstFrame();
        r.endFrame();
        // The next frame masks (200, 0, 100, 100) and fills the stage under it.
        r.beginFrame(480, 800, 0x000000);
        raise(200), fill(), r.popMask();
        EXPECT_RGBA_NEAR(pixel(250, 50), 255, 0, 0, 255, 0);
        for (auto [x, y] : {std::pair{10.f, 10.f}, {30.f, 30.f}, {50.f, 50.f}, {90.f, 90.f}}) {
            SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
            EXPECT_RGBA_NEAR(pixel(x, y), 0, 0, 0, 255, 0);
        }
        // And a frame without masks is untouched by either.
        r.endFrame();
        r.beginFrame(480, 800, 0x000000);
        EXPECT_RGBA_NEAR(pixel(250, 50), 0, 0, 0, 255, 0);
        r.endFrame();
    }
}

// A mask of one picture joins the batch around it: pictures of one texture before, under and
// after it are one draw call. Its picture may be turned; only its opaque part shows through.
TEST_F(GLRendererTest, AOnePictureMaskBatchesWithItsNeighbours) {
    // One texture, as an atlas: its left column opaque white, its right column transparent
    // (a picture of its left half greys a little towards its right edge: filtering).
    Bitmap atlas(2, 1);
    atlas.setPixel(0, 0, 0xFFFFFFFF);
    auto tex = renderer->createTexture(2, 1, atlas.data());
    auto region = [](float x, float y, float w, float h, float u0, float u1) {
        auto q = quad(x, y, w, h);
        q[0].u = q[2].u = u0;
        q[1].u = q[3].u = u1;
        return q;
    };
    renderer->beginFrame(480, 800, 0x000000);
    renderer->resetStats();
    renderer->drawQuad(region(200, 0, 40, 40, 0, 0.5f), tex.get(), BlendMode::Normal, nullptr);
    renderer->beginMask();
    // The whole picture turned a quarter: its opaque half (x < 50) lies on top (y < 50).
    auto turned = quad(0, 0, 100, 100);
    turned[0] = {100, 0, 0, 0, 0xFFFFFFFF};
    turned[1] = {100, 100, 1, 0, 0xFFFFFFFF};
    turned[2] = {0, 0, 0, 1, 0xFFFFFFFF};
    turned[3] = {0, 100, 1, 1, 0xFFFFFFFF};
    renderer->drawQuad(turned, tex.get(), BlendMode::Normal, nullptr);
    renderer->endMask();
    renderer->drawQuad(region(0, 0, 100, 100, 0, 0.5f), tex.get(), BlendMode::Normal, nullptr);
    renderer->popMask();
    renderer->drawQuad(region(0, 150, 100, 20, 0, 0.5f), tex.get(), BlendMode::Normal, nullptr);
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_RGBA_NEAR(pixel(50, 20), 255, 255, 255, 255, 8);   // under the opaque half
    EXPECT_RGBA_NEAR(pixel(50, 80), 0, 0, 0, 255, 0);         // under the transparent half
    EXPECT_RGBA_NEAR(pixel(150, 50), 0, 0, 0, 255, 0);        // outside the picture
    EXPECT_RGBA_NEAR(pixel(50, 160), 255, 255, 255, 255, 8);  // after the mask
    EXPECT_RGBA_NEAR(pixel(220, 20), 255, 255, 255, 255, 8);  // before it

    // A mask of two pictures goes through the stencil; lifting it costs no draw of its own.
    renderer->beginFrame(480, 800, 0x000000);
    renderer->resetStats();
    renderer->beginMask();
    renderer->drawQuad(quad(0, 0, 20, 20), nullptr, BlendMode::Normal, nullptr);
    renderer->drawQuad(quad(40, 0, 20, 20), nullptr, BlendMode::Normal, nullptr);
    renderer->endMask();
    renderer->drawQuad(quad(0, 0, 100, 20, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
    renderer->popMask();
    renderer->drawQuad(quad(0, 30, 100, 20, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
    EXPECT_RGBA_NEAR(pixel(10, 10), 255, 0, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(30, 10), 0, 0, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(50, 10), 255, 0, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(30, 40), 255, 0, 0, 255, 0);
    EXPECT_EQ(renderer->stats().drawCalls, 3);  // the marks, the masked quad, the one after
    // The stencil is clean again: a second such mask in the same frame lets through only its
    // own pictures, none of the first one's.
    renderer->beginMask();
    renderer->drawQuad(quad(70, 0, 20, 20), nullptr, BlendMode::Normal, nullptr);
    renderer->drawQuad(quad(95, 0, 5, 5), nullptr, BlendMode::Normal, nullptr);
    renderer->endMask();
    renderer->drawQuad(quad(0, 0, 100, 20, 0x00FF00FF), nullptr, BlendMode::Normal, nullptr);
    renderer->popMask();
    renderer->endFrame();
    EXPECT_RGBA_NEAR(pixel(10, 10), 255, 0, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(80, 10), 0, 255, 0, 255, 0);
}

// A picture drawn at the very corners of the one just before it, of the same texture (the two
// looks of food that cooks), is laid over it in the same pass: the pixels are those of drawing
// one after the other, to the units of rounding. Whatever cannot be composed first (another blend,
// a mask, a filter, other corners, a third picture on the two) is drawn after as before.
TEST_F(GLRendererTest, APictureAtTheCornersOfTheOneBeforeItIsLaidOverItInOnePass) {
    // 4 x 2: the top row a red look (opaque, then half and quarter alpha, then clear), the
    // bottom row a blue one (clear, opaque, half, opaque); a third look, green, in an opaque
    // 2 x 2 of its own.
    Bitmap atlas(4, 2);
    const uint32_t top[4] = {0xFF0000FF, 0xFF000080, 0xFF000040, 0x00000000};
    const uint32_t bottom[4] = {0x00000000, 0x0000FFFF, 0x0000FF80, 0x0000FFFF};
    for (int x = 0; x < 4; ++x) {
        atlas.setPixel(x, 0, top[x]);
        atlas.setPixel(x, 1, bottom[x]);
    }
    auto tex = BitmapTexture::toTexture(*renderer, atlas);
    auto opaque = BitmapTexture::toTexture(*renderer, Bitmap(2, 2, 0x20C040FF));
    auto& r = *renderer;
    // One look: the row `row` of the atlas over the quad at (x, y), turned by `turn` radians.
    auto look = [](int row, float x, float y, float size, float turn, uint32_t rgba) {
        auto q = quad(0, 0, size, size, rgba);
        for (auto& c : q) {
            const float px = c.x - size / 2, py = c.y - size / 2;
            c.x = x + size / 2 + px * std::cos(turn) - py * std::sin(turn);
            c.y = y + size / 2 + px * std::sin(turn) + py * std::cos(turn);
            c.v = (float(row) + c.v) / 2;
        }
        return q;
    };
    struct Case {
        const char* name;
        // Draws the case; `apart` sends the batch between any two pictures.
        std::function<void(bool apart)> draw;
        int laidOver;
    };
    auto pair = [&](std::array<engine::render::Vertex, 4> a,
                    std::array<engine::render::Vertex, 4> b, BlendMode second = BlendMode::Normal) {
        return [&r, a, b, &tex, second](bool apart) {
            r.drawQuad(a, tex.get(), BlendMode::Normal, nullptr);
            if (apart) r.flush();
            r.drawQuad(b, tex.get(), second, nullptr);
        };
    };
    const ColorMatrix grey = ColorMatrix::greyscale();
    const Case cases[] = {
        {"the end look faint over the start look",
         pair(look(0, 20, 20, 80, 0, 0xFFFFFFFF), look(1, 20, 20, 80, 0, 0xFFFFFF4D)), 1},
        {"both turned, both tinted",
         pair(look(0, 20, 20, 80, 0.6f, 0x80FF80C0), look(1, 20, 20, 80, 0.6f, 0xFFFF00B3)), 1},
        {"an opaque picture under a faint one",
         [&](bool apart) {
             r.drawQuad(quad(20, 20, 80, 80), opaque.get(), BlendMode::Normal, nullptr);
             if (apart) r.flush();
             r.drawQuad(quad(20, 20, 80, 80, 0xFFFFFF66), opaque.get(), BlendMode::Normal, nullptr);
         },
         1},
        {"three at the same corners: one rides, the third is drawn on both",
         [&](bool apart) {
             for (int row : {0, 1, 0}) {
                 r.drawQuad(look(row, 20, 20, 80, 0.3f, 0xFFFFFFB3), tex.get(), BlendMode::Normal,
                            nullptr);
                 if (apart) r.flush();
             }
         },
         1},
        {"added on top",
         pair(look(0, 20, 20, 80, 0, 0xFFFFFFFF), look(1, 20, 20, 80, 0, 0xFFFFFF80),
              BlendMode::Add),
         0},
        {"a step aside",
         pair(look(0, 20, 20, 80, 0, 0xFFFFFFFF), look(1, 21, 20, 80, 0, 0xFFFFFF80)), 0},
        {"filtered on top",
         [&](bool apart) {
             r.drawQuad(look(0, 20, 20, 80, 0, 0xFFFFFFFF), tex.get(), BlendMode::Normal, nullptr);
             if (apart) r.flush();
             r.drawQuad(look(1, 20, 20, 80, 0, 0xFFFFFF80), tex.get(), BlendMode::Normal, &grey);
         },
         0},
        {"the first under a one-picture mask",
         [&](bool apart) {
             r.beginMask();
             r.drawQuad(quad(20, 20, 40, 80), nullptr, BlendMode::Normal, nullptr);
             r.endMask();
             r.drawQuad(look(0, 20, 20, 80, 0, 0xFFFFFFFF), tex.get(), BlendMode::Normal, nullptr);
             r.popMask();
             if (apart) r.flush();
             r.drawQuad(look(1, 20, 20, 80, 0, 0xFFFFFF80), tex.get(), BlendMode::Normal, nullptr);
         },
         0},
    };
    const Rect area{0, 0, 120, 120};
    for (const auto& c : cases) {
        std::vector<uint8_t> shown[2];
        for (bool apart : {true, false}) {
            const int before = r.quadsLaidOver();
            r.beginFrame(480, 800, 0x303030);
            c.draw(apart);
            r.endFrame();
            shown[apart ? 0 : 1] = r.readPixels(area);
            EXPECT_EQ(r.quadsLaidOver() - before, apart ? 0 : c.laidOver) << c.name;
        }
        ASSERT_EQ(shown[0].size(), shown[1].size());
        int worst = 0, covered = 0;
        for (size_t i = 0; i < shown[0].size(); ++i) {
            worst = std::max(worst, std::abs(int(shown[0][i]) - int(shown[1][i])));
            if (i % 4 == 0 && shown[0][i] != 0x30) ++covered;
        }
        EXPECT_LE(worst, 2) << c.name;  // each of two blends rounds once
        EXPECT_GT(covered, 1000) << c.name << ": the pictures are drawn";
    }
}

// Each batch draws with a program of its own kind (plain, under a one-picture mask, through a
// colour matrix, marking a mask): whatever kinds follow one another in a frame, and across a
// render target, every picture shows as it should and the draw calls stay one per run.
TEST_F(GLRendererTest, EachKindOfBatchDrawsAsItShould) {
    // 64 x 1: the left half opaque white, the right half transparent, so the middle is sharp.
    Bitmap halfBitmap(64, 1);
    for (int x = 0; x < 32; ++x) halfBitmap.setPixel(x, 0, 0xFFFFFFFF);
    auto half = BitmapTexture::toTexture(*renderer, halfBitmap);
    auto white = BitmapTexture::toTexture(*renderer, Bitmap(4, 4, 0xFFFFFFFF));
    auto colours = BitmapTexture::toTexture(*renderer, fourColours());
    auto rt = renderer->createRenderTarget(40, 20);
    auto clearRt = renderer->createRenderTarget(40, 20);
    auto patch = BitmapTexture::toTexture(*renderer, Bitmap(2, 1, 0xFFFFFFFF));
    auto cell = renderer->createTexture(2, 1, nullptr);
    const ColorMatrix grey = ColorMatrix::greyscale();
    const ColorMatrix bright = ColorMatrix::brightness(0.25f);
    auto& r = *renderer;
    // The left half of `half` as the mask of everything inside (0, 0, 100, 100).
    auto leftMask = [&] {
        r.beginMask();
        r.drawQuad(quad(0, 0, 100, 100), half.get(), BlendMode::Normal, nullptr);
        r.endMask();
    };
    // The part u0..u1 of a texture.
    auto part = [](float x, float y, float w, float h, float u0, float u1,
                   uint32_t rgba = 0xFFFFFFFF) {
        auto q = quad(x, y, w, h, rgba);
        q[0].u = q[2].u = u0;
        q[1].u = q[3].u = u1;
        return q;
    };
    struct Case {
        const char* name;
        std::function<void()> draw;
        int drawCalls;  // one per texture / blend / filter run
        std::vector<Probe> probes;
    };
    // Greyscale of pure red: 0.299 of full; brightness 0.25 on 0x40: 0.5 of full.
    const Case cases[] = {
        {"a plain picture, tinted",
         [&] {
             r.drawQuad(quad(100, 200, 20, 20), colours.get(), BlendMode::Normal, nullptr);
             r.drawQuad(quad(0, 0, 10, 10, 0xFF8000FF), white.get(), BlendMode::Normal, nullptr);
         },
         2,
         {{102, 202, 255, 0, 0},
          {118, 202, 0, 255, 0},
          {102, 218, 0, 0, 255},
          {118, 218, 255, 255, 255},
          {5, 5, 255, 128, 0}}},
        {"a one-picture mask",
         [&] {
             leftMask();
             r.drawQuad(quad(0, 0, 100, 100, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
             r.popMask();
         },
         1,
         {{10, 50, 255, 0, 0}, {45, 90, 255, 0, 0}, {55, 50, 0, 0, 0}, {90, 10, 0, 0, 0}}},
        {"a colour matrix",
         [&] {
             r.drawQuad(quad(0, 0, 10, 10, 0xFF0000FF), white.get(), BlendMode::Normal, &grey);
             r.drawQuad(quad(10, 0, 10, 10, 0x404040FF), white.get(), BlendMode::Normal, &bright);
         },
         2,
         {{5, 5, 76, 76, 76}, {15, 5, 128, 128, 128}}},
        {"a stencil mask of two pictures",
         [&] {
             r.beginMask();
             r.drawQuad(quad(0, 0, 20, 20), half.get(), BlendMode::Normal, nullptr);
             r.drawQuad(quad(40, 0, 20, 20), nullptr, BlendMode::Normal, nullptr);
             r.endMask();
             r.drawQuad(quad(0, 0, 100, 20, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
             r.popMask();
         },
         3,  // the marks of each texture, the masked quad
         {{5, 10, 255, 0, 0},
          {15, 10, 0, 0, 0},
          {30, 10, 0, 0, 0},
          {50, 10, 255, 0, 0},
          {70, 10, 0, 0, 0}}},
        {"a masked picture between unmasked ones of its texture",
         [&] {
             r.drawQuad(part(200, 0, 40, 40, 0, 0.5f), half.get(), BlendMode::Normal, nullptr);
             leftMask();
             r.drawQuad(part(0, 0, 100, 100, 0, 0.4f), half.get(), BlendMode::Normal, nullptr);
             r.popMask();
             r.drawQuad(part(0, 150, 100, 20, 0, 0.4f), half.get(), BlendMode::Normal, nullptr);
         },
         1,
         {{220, 20, 255, 255, 255},
          {20, 50, 255, 255, 255},
          {80, 50, 0, 0, 0},
          {80, 160, 255, 255, 255}}},
        {"a colour matrix under a one-picture mask",
         [&] {
             leftMask();
             r.drawQuad(quad(0, 0, 100, 100, 0xFF0000FF), nullptr, BlendMode::Normal, &grey);
             r.popMask();
         },
         1,
         {{20, 50, 76, 76, 76}, {80, 50, 0, 0, 0}}},
        {"kinds one after another",
         [&] {
             leftMask();
             r.drawQuad(quad(0, 0, 100, 100, 0xFF0000FF), nullptr, BlendMode::Normal, &grey);
             r.drawQuad(quad(0, 0, 100, 100, 0x00FF00FF), white.get(), BlendMode::Normal, nullptr);
             r.popMask();
             // Unmasked and unfiltered again, right after both.
             r.drawQuad(quad(100, 0, 10, 10, 0x0000FFFF), white.get(), BlendMode::Normal, nullptr);
             r.drawQuad(quad(110, 0, 10, 10, 0xFF0000FF), nullptr, BlendMode::Normal, &grey);
             r.drawQuad(quad(120, 0, 10, 10, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
             // A stencil mask, then a one-picture mask with a matrix, then nothing.
             r.beginMask();
             r.drawQuad(quad(0, 300, 10, 10), nullptr, BlendMode::Normal, nullptr);
             r.drawQuad(quad(20, 300, 10, 10), nullptr, BlendMode::Normal, nullptr);
             r.endMask();
             r.drawQuad(quad(0, 300, 30, 10, 0xFFFFFFFF), nullptr, BlendMode::Normal, nullptr);
             r.popMask();
             r.drawQuad(quad(0, 320, 30, 10, 0x00FF00FF), nullptr, BlendMode::Normal, nullptr);
         },
         7,
         {{20, 50, 0, 255, 0},
          {80, 50, 0, 0, 0},
          {105, 5, 0, 0, 255},
          {115, 5, 76, 76, 76},
          {125, 5, 255, 0, 0},
          {5, 305, 255, 255, 255},
          {15, 305, 0, 0, 0},
          {25, 305, 255, 255, 255},
          {15, 325, 0, 255, 0}}},
        {"kinds on the stage and in a render target",
         [&] {
             r.drawQuad(quad(0, 0, 10, 10, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
             r.clearTarget(*rt, 0x000000FF);
             r.setTarget(rt.get());
             r.drawQuad(quad(0, 0, 20, 20, 0x00FF00FF), nullptr, BlendMode::Normal, nullptr);
             r.drawQuad(quad(20, 0, 20, 20, 0xFF0000FF), nullptr, BlendMode::Normal, &grey);
             r.setTarget(nullptr);
             r.drawQuad(quad(0, 20, 10, 10, 0xFF0000FF), nullptr, BlendMode::Normal, &grey);
             r.drawQuad(quad(200, 300, 40, 20), rt.get(), BlendMode::Normal, nullptr);
         },
         5,
         {{5, 5, 255, 0, 0},
          {5, 25, 76, 76, 76},
          {15, 25, 0, 0, 0},
          {210, 310, 0, 255, 0},
          {230, 310, 76, 76, 76}}},
    };
    // What may look like an overwrite but is not: each must still show what lies below.
    const Case seeThrough[] = {
        {"an opaque picture faded",
         [&] {
             r.drawQuad(quad(0, 0, 20, 20, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
             r.drawQuad(quad(0, 0, 10, 20, 0xFFFFFF80), white.get(), BlendMode::Normal, nullptr);
             r.drawQuad(quad(10, 0, 10, 20, 0x0000FFFF), white.get(), BlendMode::Normal, nullptr);
         },
         2,
         {{5, 10, 255, 128, 128}, {15, 10, 0, 0, 255}}},
        {"an opaque flat quad and a faded one in one batch",
         [&] {
             r.drawQuad(quad(0, 0, 20, 20, 0x0000FFFF), nullptr, BlendMode::Normal, nullptr);
             r.drawQuad(quad(0, 0, 10, 20, 0xFF000080), nullptr, BlendMode::Normal, nullptr);
         },
         1,
         {{5, 10, 128, 0, 127}, {15, 10, 0, 0, 255}}},
        {"an opaque picture made partly clear",
         [&] {
             const uint8_t clear[4] = {0, 0, 0, 0};
             r.updateTextureRegion(*patch, 1, 0, 1, 1, clear);
             r.drawQuad(quad(0, 0, 100, 20, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
             r.drawQuad(quad(0, 0, 100, 20), patch.get(), BlendMode::Normal, nullptr);
         },
         2,
         {{10, 10, 255, 255, 255}, {90, 10, 255, 0, 0}}},
        {"a clear picture given one opaque pixel",
         [&] {
             const uint8_t opaque[4] = {255, 255, 255, 255};
             r.updateTextureRegion(*cell, 0, 0, 1, 1, opaque);
             r.drawQuad(quad(0, 0, 100, 20, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
             r.drawQuad(quad(0, 0, 100, 20), cell.get(), BlendMode::Normal, nullptr);
         },
         2,
         {{10, 10, 255, 255, 255}, {90, 10, 255, 0, 0}}},
        {"a render target drawn as a picture",
         [&] {
             r.clearTarget(*clearRt, 0);
             r.setTarget(clearRt.get());
             r.drawQuad(quad(0, 0, 20, 20, 0x00FF00FF), nullptr, BlendMode::Normal, nullptr);
             r.setTarget(nullptr);
             r.drawQuad(quad(0, 0, 40, 20, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
             r.drawQuad(quad(0, 0, 40, 20), clearRt.get(), BlendMode::Normal, nullptr);
         },
         3,
         {{5, 10, 0, 255, 0}, {35, 10, 255, 0, 0}}},
        {"an untinted picture and a tinted one in one batch",
         [&] {
             r.drawQuad(quad(0, 0, 10, 10), white.get(), BlendMode::Normal, nullptr);
             r.drawQuad(quad(10, 0, 10, 10, 0x00FF00FF), white.get(), BlendMode::Normal, nullptr);
         },
         1,
         {{5, 5, 255, 255, 255}, {15, 5, 0, 255, 0}}},
    };
    std::vector<const Case*> all;
    for (const auto& c : cases) all.push_back(&c);
    for (const auto& c : seeThrough) all.push_back(&c);
    for (const Case* cp : all) {
        const Case& c = *cp;
        r.beginFrame(480, 800, 0x000000);
        r.resetStats();
        c.draw();
        r.endFrame();
        EXPECT_EQ(r.stats().drawCalls, c.drawCalls) << c.name;
        for (const auto& p : c.probes) {
            auto px = pixel(p.x, p.y);
            EXPECT_NEAR(px[0], p.r, 1) << c.name << " at " << p.x << "," << p.y;
            EXPECT_NEAR(px[1], p.g, 1) << c.name << " at " << p.x << "," << p.y;
            EXPECT_NEAR(px[2], p.b, 1) << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(GLRendererTest, RenderTargetsDrawEraseClearAndReadBack) {
    auto rt = renderer->createRenderTarget(40, 20);
    EXPECT_TRUE(rt->isRenderTarget());
    // New targets are transparent.
    Bitmap fresh = BitmapTexture::fromTarget(*renderer, *rt);
    EXPECT_TRUE(fresh == Bitmap(40, 20));

    renderer->clearTarget(*rt, 0x0000FFFF);
    renderer->setTarget(rt.get());
    renderer->drawQuad(quad(0, 0, 40, 10, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
    // Erase a hole with a half-transparent eraser on the right.
    renderer->drawQuad(quad(30, 0, 10, 20, 0xFFFFFF80), nullptr, BlendMode::Erase, nullptr);
    // Clips in target pixels.
    renderer->pushClip({0, 15, 5, 5});
    renderer->drawQuad(quad(0, 0, 40, 20, 0x00FF00FF), nullptr, BlendMode::Normal, nullptr);
    renderer->popClip();
    auto px = renderer->readPixels({-2, 0, 4, 1});  // partly outside: white there
    renderer->setTarget(nullptr);

    Bitmap out = BitmapTexture::fromTarget(*renderer, *rt);
    EXPECT_EQ(out.getPixel(5, 2), 0xFF0000FFu) << "top row first";
    EXPECT_EQ(out.getPixel(5, 12), 0x0000FFFFu);
    EXPECT_EQ(out.getPixel(2, 17), 0x00FF00FFu);
    EXPECT_EQ(out.getPixel(7, 17), 0x0000FFFFu);
    uint32_t erased = out.getPixel(35, 5);
    EXPECT_NEAR(int(erased & 0xFF), 127, 2);
    EXPECT_NEAR(int(erased >> 24), 255, 3) << "straight colour kept";
    ASSERT_EQ(px.size(), 16u);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[3], 255);
    EXPECT_EQ(px[8], 255);  // red at (0,0)
    EXPECT_EQ(px[9], 0);

    // Drawn as a texture on the stage, upright.
    renderer->beginFrame(480, 800, 0xFFFFFF);
    renderer->drawQuad(quad(100, 100, 40, 20), rt.get(), BlendMode::Normal, nullptr);
    EXPECT_RGBA_NEAR(pixel(105, 102), 255, 0, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(105, 112), 0, 0, 255, 255, 0);
    renderer->endFrame();

    // Clearing to transparent empties it.
    renderer->clearTarget(*rt, 0);
    EXPECT_TRUE(BitmapTexture::fromTarget(*renderer, *rt) == Bitmap(40, 20));
}

TEST_F(GLRendererTest, MaskInsideRenderTargetLeavesStageMaskAlone) {
    auto rt = renderer->createRenderTarget(20, 20);
    renderer->beginFrame(480, 800, 0);
    renderer->beginMask();
    renderer->drawQuad(quad(0, 0, 10, 10), nullptr, BlendMode::Normal, nullptr);
    renderer->endMask();
    renderer->setTarget(rt.get());
    renderer->drawQuad(quad(0, 0, 20, 20, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
    renderer->setTarget(nullptr);
    renderer->drawQuad(quad(0, 0, 20, 20, 0x00FF00FF), nullptr, BlendMode::Normal, nullptr);
    EXPECT_RGBA_NEAR(pixel(5, 5), 0, 255, 0, 255, 0);
    EXPECT_RGBA_NEAR(pixel(15, 15), 0, 0, 0, 255, 0);
    renderer->popMask();
    renderer->endFrame();
    EXPECT_EQ(BitmapTexture::fromTarget(*renderer, *rt).getPixel(15, 15), 0xFF0000FFu);
}

// A target gets its stencil with the first mask drawn into it, in the middle of its drawing:
// what was drawn before stays, the clip still holds, and the next redirect starts unmasked.
TEST_F(GLRendererTest, AMaskInARenderTargetMasksThereFromItsFirstUse) {
    auto rt = renderer->createRenderTarget(40, 20);
    auto twoQuadMask = [&](Rect a, Rect b) {
        renderer->beginMask();
        renderer->drawQuad(quad(a.x, a.y, a.width, a.height), nullptr, BlendMode::Normal, nullptr);
        renderer->drawQuad(quad(b.x, b.y, b.width, b.height), nullptr, BlendMode::Normal, nullptr);
        renderer->endMask();
    };
    renderer->beginFrame(480, 800, 0);
    renderer->setTarget(rt.get());
    renderer->drawQuad(quad(0, 0, 40, 20, 0x0000FFFF), nullptr, BlendMode::Normal, nullptr);
    renderer->pushClip({0, 0, 30, 20});
    twoQuadMask({0, 0, 10, 10}, {20, 10, 20, 10});
    renderer->drawQuad(quad(0, 0, 40, 20, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
    renderer->popMask();
    renderer->popClip();
    renderer->drawQuad(quad(35, 0, 5, 5, 0x00FF00FF), nullptr, BlendMode::Normal, nullptr);
    renderer->setTarget(nullptr);
    renderer->endFrame();
    Bitmap first = BitmapTexture::fromTarget(*renderer, *rt);

    renderer->beginFrame(480, 800, 0);
    renderer->setTarget(rt.get());
    renderer->drawQuad(quad(0, 0, 40, 5, 0xFFFF00FF), nullptr, BlendMode::Normal, nullptr);
    twoQuadMask({0, 10, 5, 10}, {35, 10, 5, 10});
    renderer->drawQuad(quad(0, 10, 40, 10, 0xFFFFFFFF), nullptr, BlendMode::Normal, nullptr);
    renderer->popMask();
    renderer->setTarget(nullptr);
    renderer->endFrame();
    Bitmap second = BitmapTexture::fromTarget(*renderer, *rt);

    struct Probe {
        const Bitmap& picture;
        int x, y;
        uint32_t rgba;
        const char* what;
    };
    const Probe probes[] = {
        {first, 5, 5, 0xFF0000FFu, "inside the mask"},
        {first, 25, 15, 0xFF0000FFu, "inside the mask's second quad"},
        {first, 15, 5, 0x0000FFFFu, "drawn before the mask, outside it"},
        {first, 5, 15, 0x0000FFFFu, "drawn before the mask, outside it"},
        {first, 35, 15, 0x0000FFFFu, "in the mask but outside the clip"},
        {first, 37, 2, 0x00FF00FFu, "after the mask and the clip"},
        {second, 20, 2, 0xFFFF00FFu, "the next redirect, before its mask"},
        {second, 2, 15, 0xFFFFFFFFu, "inside the next mask"},
        {second, 37, 15, 0xFFFFFFFFu, "inside the next mask's second quad"},
        {second, 25, 15, 0xFF0000FFu, "the first mask left nothing behind"},
        {second, 5, 5, 0xFF0000FFu, "kept from the first redirect"},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(p.picture.getPixel(p.x, p.y), p.rgba) << p.what << " at " << p.x << "," << p.y;
}

TEST_F(GLRendererTest, ReadPixelsOutsideTheStageIsWhite) {
    renderer->beginFrame(480, 800, 0x102030);
    Bitmap shot = BitmapTexture::capture(*renderer, {470, 790, 20, 20});
    ASSERT_EQ(shot.width(), 20);
    ASSERT_EQ(shot.height(), 20);
    EXPECT_EQ(shot.getPixel(0, 0), 0x102030FFu);
    EXPECT_EQ(shot.getPixel(9, 9), 0x102030FFu);
    EXPECT_EQ(shot.getPixel(10, 0), 0xFFFFFFFFu);
    EXPECT_EQ(shot.getPixel(0, 10), 0xFFFFFFFFu);
    EXPECT_EQ(shot.getPixel(19, 19), 0xFFFFFFFFu);
    Bitmap away = BitmapTexture::capture(*renderer, {-100, -100, 10, 10});
    EXPECT_TRUE(away == Bitmap(10, 10, 0xFFFFFFFF));
    EXPECT_TRUE(renderer->readPixels({0, 0, 0, 5}).empty());
    renderer->endFrame();
}

TEST_F(GLRendererTest, BitmapRoundTripThroughATarget) {
    Bitmap src(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            src.setPixel(x, y,
                         (uint32_t(x * 16) << 24) | (uint32_t(y * 32) << 16) | 0x8000u |
                             (x < 8 ? 255u : 160u));
    auto tex = BitmapTexture::toTexture(*renderer, src);
    auto rt = renderer->createRenderTarget(16, 8);
    renderer->setTarget(rt.get());
    renderer->drawQuad(quad(0, 0, 16, 8), tex.get(), BlendMode::None, nullptr);
    renderer->setTarget(nullptr);
    Bitmap back = BitmapTexture::fromTarget(*renderer, *rt);
    // Premultiplied storage costs at most a couple of levels where alpha < 1.
    EXPECT_LE(Bitmap::maxDifference(back, src), 2);
    EXPECT_TRUE(back.crop(0, 0, 8, 8) == src.crop(0, 0, 8, 8));
}

// Pictures go up in strips of rows: every row of a picture taller than one strip lands where
// it belongs, whole or as a region, and a region left without pixels is cleared.
TEST_F(GLRendererTest, TallPicturesArriveRowForRowThroughTheStrips) {
    const int w = 300, h = 700;  // about 1,200 rows' worth of strips of 256 KB: several strips
    auto rowColour = [](int y, uint32_t salt) {
        return (uint32_t(y & 0xFF) << 24) | (uint32_t((y >> 8) * 40 + salt) << 16) | 0x5500FFu;
    };
    Bitmap src(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) src.setPixel(x, y, rowColour(y, 0));
    auto tex = BitmapTexture::toTexture(*renderer, src);
    auto readBack = [&] {
        auto rt = renderer->createRenderTarget(w, h);
        renderer->setTarget(rt.get());
        renderer->drawQuad(quad(0, 0, float(w), float(h)), tex.get(), BlendMode::None, nullptr);
        renderer->setTarget(nullptr);
        return BitmapTexture::fromTarget(*renderer, *rt);
    };
    EXPECT_TRUE(readBack() == src);

    // A region crossing strip boundaries, then a region with no pixels.
    const int rx = 10, ry = 150, rw = 200, rh = 500;
    Bitmap patch(rw, rh);
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x) patch.setPixel(x, y, rowColour(y, 7));
    renderer->updateTextureRegion(*tex, rx, ry, rw, rh, patch.data());
    renderer->updateTextureRegion(*tex, 250, 600, 50, 100, nullptr);
    Bitmap want = src;
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x) want.setPixel(rx + x, ry + y, rowColour(y, 7));
    for (int y = 600; y < 700; ++y)
        for (int x = 250; x < 300; ++x) want.setPixel(x, y, 0);
    EXPECT_TRUE(readBack() == want);
}

TEST_F(GLRendererTest, OversizedTextureKeepsItsSizeAndDrawsNothing) {
    auto huge = renderer->createTexture(1 << 20, 2, nullptr);
    EXPECT_EQ(huge->width(), 1 << 20);
    std::vector<uint8_t> px(std::size_t(1 << 20) * 2 * 4, 255);
    renderer->updateTexture(*huge, px.data());
    renderer->beginFrame(480, 800, 0x000000);
    renderer->drawQuad(quad(0, 0, 10, 10), huge.get(), BlendMode::Normal, nullptr);
    EXPECT_RGBA_NEAR(pixel(5, 5), 0, 0, 0, 255, 0);
    renderer->endFrame();
}

TEST_F(GLRendererTest, TexturesOutlivingTheRendererAreHarmless) {
    auto tex = renderer->createTexture(4, 4, nullptr);
    auto rt = renderer->createRenderTarget(4, 4);
    renderer.reset();
    tex.reset();
    rt.reset();
    SUCCEED();
}

// The first frames ready the renderer's programs by drawing: none of it may reach the picture,
// nor the counts.
TEST_F(GLRendererTest, FramesThatReadyTheProgramsDrawNothing) {
    for (int frame = 1; frame <= 60; ++frame) {
        renderer->beginFrame(480, 800, 0x336699);
        EXPECT_EQ(renderer->stats().drawCalls, 0) << "frame " << frame;
        EXPECT_EQ(renderer->stats().quads, 0) << "frame " << frame;
        Bitmap shot = BitmapTexture::capture(*renderer, {0, 0, 480, 800});
        renderer->endFrame();
        int changed = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) changed += shot.getPixel(x, y) != 0x336699FFu;
        EXPECT_EQ(changed, 0) << "frame " << frame;
    }
}

// Between frames the renderer draws nothing with every kind of batch, so the driver makes its
// code there: given no time it readies none; given time, all of them, and neither the frame sent
// (still shown), the next frame, nor a render texture's pixels change.
TEST_F(GLRendererTest, ReadyingTheDriverBetweenFramesChangesNoPixel) {
    using Clock = std::chrono::steady_clock;
    auto& r = *renderer;
    auto colours = BitmapTexture::toTexture(r, fourColours());
    auto pattern = BitmapTexture::toTexture(r, gltest::patterned(37, 21));
    auto rt = r.createRenderTarget(40, 20);
    auto frame = [&] {
        r.resetStats();
        r.beginFrame(480, 800, 0x336699);
        r.clearTarget(*rt, 0);
        r.setTarget(rt.get());
        r.drawQuad(quad(0, 0, 40, 20, 0x80C040FF), pattern.get(), BlendMode::Normal, nullptr);
        r.setTarget(nullptr);
        r.drawQuad(quad(10, 10, 200, 100), colours.get(), BlendMode::Normal, nullptr);
        r.pushClip({50, 150, 100, 100});
        r.drawQuad(quad(0, 120, 300, 300, 0xFFFFFF80), pattern.get(), BlendMode::Add, nullptr);
        r.popClip();
        r.drawQuad(quad(300, 500, 40, 20), rt.get(), BlendMode::Normal, nullptr);
        r.endFrame();
        return std::pair{BitmapTexture::capture(r, {0, 0, 480, 800}),
                         BitmapTexture::fromTarget(r, *rt)};
    };
    const auto before = frame();
    const int drawCalls = r.stats().drawCalls;

    r.frameSent(Clock::now());
    EXPECT_EQ(r.kindsWarmed(), 0u) << "the next frame is due now";
    r.setWarming(false);
    r.frameSent(Clock::now() + std::chrono::hours(1));
    EXPECT_EQ(r.kindsWarmed(), 0u) << "turned off";
    r.setWarming(true);
    for (int i = 0; i < 100000 && r.kindsWarmed() < GLRenderer::warmKindCount(); ++i)
        r.frameSent(Clock::now() + std::chrono::hours(1));
    ASSERT_EQ(r.kindsWarmed(), GLRenderer::warmKindCount());
    EXPECT_GT(GLRenderer::warmKindCount(), 0u);

    EXPECT_TRUE(BitmapTexture::capture(r, {0, 0, 480, 800}) == before.first)
        << "the frame sent is still what shows";
    EXPECT_TRUE(BitmapTexture::fromTarget(r, *rt) == before.second);
    const auto after = frame();
    EXPECT_TRUE(after.first == before.first) << "the next frame";
    EXPECT_TRUE(after.second == before.second) << "the render texture";
    EXPECT_EQ(r.stats().drawCalls, drawCalls);
}

// The stage is letterboxed into outputs of other shapes and still reads back at 1 unit per
// pixel.
TEST(GLRendererLetterbox, ScalesStageIntoOutput) {
    if (!gltest::sharedContext()) GTEST_SKIP() << "no GL context";
    struct Case {
        int outW, outH;
        float scale, vpX, vpY;
    };
    const Case cases[] = {
        {960, 800, 1.0f, 240, 0},   // wide window: bars left and right
        {480, 1000, 1.0f, 0, 100},  // tall window: bars top and bottom
        {240, 400, 0.5f, 0, 0},     // half size
        {960, 1600, 2.0f, 0, 0},    // double size
    };
    for (const auto& c : cases) {
        std::string error;
        auto ctx = GLContext::createSurfaceless(c.outW, c.outH, &error);
        if (!ctx) ctx = GLContext::createOffscreen(c.outW, c.outH, &error);
        ASSERT_TRUE(ctx) << error;
        auto r = GLRenderer::create(*ctx, &error);
        ASSERT_TRUE(r) << error;
        r->beginFrame(480, 800, 0x00FF00);
        EXPECT_FLOAT_EQ(r->stageScale(), c.scale);
        EXPECT_FLOAT_EQ(r->stageViewport().x, c.vpX);
        EXPECT_FLOAT_EQ(r->stageViewport().y, c.vpY);
        auto p = r->outputToStage(c.vpX + 10 * c.scale, c.vpY + 20 * c.scale);
        EXPECT_NEAR(p.x, 10, 1e-3);
        EXPECT_NEAR(p.y, 20, 1e-3);
        // Left half red, a 2-unit stripe on top blue.
        r->drawQuad(quad(0, 0, 240, 800, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
        r->drawQuad(quad(0, 0, 480, 2, 0x0000FFFF), nullptr, BlendMode::Normal, nullptr);
        Bitmap shot = BitmapTexture::capture(*r, {0, 0, 480, 800});
        r->endFrame();
        ASSERT_EQ(shot.width(), 480);
        ASSERT_EQ(shot.height(), 800);
        EXPECT_EQ(shot.getPixel(100, 400), 0xFF0000FFu) << c.outW << "x" << c.outH;
        EXPECT_EQ(shot.getPixel(400, 400), 0x00FF00FFu) << c.outW << "x" << c.outH;
        EXPECT_EQ(shot.getPixel(400, 0) >> 8, 0x0000FFu) << c.outW << "x" << c.outH;
        EXPECT_EQ(shot.getPixel(400, 799), 0x00FF00FFu) << c.outW << "x" << c.outH;
        r.reset();
        ctx.reset();
        gltest::sharedContext();  // current again for the other tests
    }
}

// A big texture's GL free gives its pages back there and then: it waits for the loop's wait
// between frames, or in a loop that never waits, for the next frame's start, one a frame; a
// small one goes at once. A texture let go of after its quads were batched still draws them.
TEST_F(GLRendererTest, BigTexturesLetGoAreFreedOutsideTheirFrame) {
    using Clock = std::chrono::steady_clock;
    GLRenderer& r = *renderer;
    const int side = 512;  // 1 MB
    ASSERT_GE(std::size_t(side) * side * 4, GLRenderer::FREE_LATER_BYTES);
    auto frame = [&r](std::function<void()> draw = {}) {
        r.beginFrame(480, 800, 0x000000);
        if (draw) draw();
        r.endFrame();
    };

    // Drawn, then let go of before the batch is sent.
    Bitmap green(side, side);
    green.fill(0x00FF00FF);
    auto big = BitmapTexture::toTexture(r, green);
    frame([&] {
        r.drawQuad(quad(0, 0, 100, 100), big.get(), BlendMode::Normal, nullptr);
        big.reset();
    });
    EXPECT_EQ(pixel(50, 50), (std::array<int, 4>{0, 255, 0, 255})) << "the batch drew it";
    EXPECT_EQ(r.texturesAwaitingFree(), 1);
    frame();
    EXPECT_EQ(r.texturesAwaitingFree(), 0) << "no wait between frames: the next frame frees it";

    struct Case {
        const char* what;
        int textures;
        bool small;
        Clock::duration wait;  // what frameSent is given after each frame (negative: not called)
        int framesToFreeAll;   // frames begun after the one that let them go
        bool freedInTheWait;   // gone before the next frame begins
    };
    const Case cases[] = {
        {"small: at once", 1, true, std::chrono::hours(1), 0, true},
        {"waits with room: in the wait", 3, false, std::chrono::hours(1), 0, true},
        {"waits without room: when overdue, one a frame", 2, false, Clock::duration::zero(),
         GLRenderer::FREE_WITHIN_FRAMES + 1, false},
        {"never waits: one a frame", 3, false, -Clock::duration(1), 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto sent = [&] {
            if (c.wait >= Clock::duration::zero()) r.frameSent(Clock::now() + c.wait);
        };
        // The loop's pace is known from its last frames.
        for (int i = 0; i < 3; ++i) frame(), sent();
        std::vector<engine::render::TexturePtr> textures;
        for (int i = 0; i < c.textures; ++i)
            textures.push_back(r.createTexture(c.small ? 4 : side, c.small ? 4 : side, nullptr));
        frame([&] { textures.clear(); });
        EXPECT_EQ(r.texturesAwaitingFree(), c.small ? 0 : c.textures);
        sent();
        if (c.freedInTheWait) {
            EXPECT_EQ(r.texturesAwaitingFree(), 0);
            continue;
        }
        int frames = 0;
        std::vector<int> left;
        while (r.texturesAwaitingFree() > 0 && frames < 1000) {
            frame(), sent(), ++frames;
            left.push_back(r.texturesAwaitingFree());
        }
        EXPECT_EQ(frames, c.framesToFreeAll);
        for (size_t i = 1; i < left.size(); ++i)
            EXPECT_GE(left[i], left[i - 1] - 1) << "more than one in a frame";
    }
}

// Rows apart drawn a layer at a time make the same picture as drawn row by row, in fewer draw
// calls: each pixel gets its own row's pieces in their order.
TEST_F(GLRendererTest, RowsApartDrawnByLayerMakeTheSamePicture) {
    GLRenderer& r = *renderer;
    auto slotTex = BitmapTexture::toTexture(r, gltest::patterned(120, 30));
    auto textTex = BitmapTexture::toTexture(r, gltest::patterned(50, 12));
    engine::display::Stage stage(480, 800);
    auto ground = std::make_shared<engine::display::Quad>(480, 800, 0x335577);
    stage.addChild(ground);
    auto list = std::make_shared<engine::display::Sprite>();
    list->setPosition(13.5f, 20.25f);
    for (int i = 0; i < 5; ++i) {
        auto row = std::make_shared<engine::display::Sprite>();
        row->setY(31.0f * float(i));
        row->setAlpha(i == 3 ? 0.6f : 1.0f);
        row->addChild(std::make_shared<engine::display::Image>(slotTex));
        auto text = row->addChild(std::make_shared<engine::display::Image>(textTex));
        text->setPosition(30.5f, 9);
        text->setRotation(0.1f);
        row->addChild(std::make_shared<engine::display::Image>(slotTex))->setScale(0.25f);
        list->addChild(row);
    }
    stage.addChild(list);
    auto shot = [&](bool apart) {
        list->setChildrenApart(apart);
        r.resetStats();
        stage.render(r);
        return std::pair{BitmapTexture::capture(r, {0, 0, 480, 800}), r.stats().drawCalls};
    };
    const auto usual = shot(false), layered = shot(true);
    EXPECT_TRUE(layered.first == usual.first);
    EXPECT_LT(layered.second, usual.second);
}

// A picture stored trimmed to its paint with one clear texel kept round it draws, turned and
// scaled at places between pixels, as the whole picture does: the filtering of its edge texels
// reaches no pixel the smaller quad leaves out. Trimmed tight, the quad leaves out pixels its
// edge texels' filtering still reaches.
TEST_F(GLRendererTest, APictureTrimmedWithAClearTexelRoundItsPaintDrawsAsTheWholePicture) {
    GLRenderer& r = *renderer;
    // 40 x 30, clear but for a hard-edged patterned paint from (9, 7) to (27, 22).
    constexpr int W = 40, H = 30, L = 9, T = 7, R = 27, B = 22;
    Bitmap whole(W, H);
    const Bitmap paint = gltest::patterned(R - L, B - T, true);
    for (int y = T; y < B; ++y)
        for (int x = L; x < R; ++x) whole.setPixel(x, y, paint.getPixel(x - L, y - T));
    // The kept part placed in an atlas page with clear texels round it, as the atlas packs it.
    auto trimmed = [&](int keep) {
        const int l = L - keep, t = T - keep, w = R - L + 2 * keep, h = B - T + 2 * keep;
        Bitmap page(64, 64);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) page.setPixel(5 + x, 6 + y, whole.getPixel(l + x, t + y));
        engine::render::Frame f;
        f.texture = BitmapTexture::toTexture(r, page);
        f.region = {5, 6, float(w), float(h)};
        f.offsetX = float(l), f.offsetY = float(t), f.frameWidth = W, f.frameHeight = H;
        return f;
    };
    struct Place {
        const char* name;
        float x, y, rotation, scale;
    };
    const Place places[] = {{"upright, between pixels", 100.5f, 200.25f, 0, 1},
                            {"magnified and turned", 150.3f, 300.7f, 0.4f, 2.3f},
                            {"shrunk and turned", 60.6f, 500.2f, -0.9f, 0.6f},
                            {"magnified between pixels", 300.25f, 100.75f, 0, 3.1f}};
    auto shot = [&](const engine::render::Frame& frame) {
        engine::display::Stage stage(480, 800);
        stage.addChild(std::make_shared<engine::display::Quad>(480, 800, 0x335577));
        for (const Place& p : places) {
            auto img = stage.addChild(std::make_shared<engine::display::Image>(frame));
            img->setPosition(p.x, p.y);
            img->setRotation(p.rotation);
            img->setScale(p.scale);
        }
        stage.render(r);
        return BitmapTexture::capture(r, {0, 0, 480, 800});
    };
    // The largest difference of a channel between two shots.
    auto largest = [](const Bitmap& a, const Bitmap& b) {
        int most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const uint32_t p = a.getPixel(x, y), q = b.getPixel(x, y);
                for (int s = 0; s < 32; s += 8)
                    most = std::max(most, std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF)));
            }
        return most;
    };
    const Bitmap usual = shot(engine::display::Image::frameOf(BitmapTexture::toTexture(r, whole)));
    EXPECT_LE(largest(shot(trimmed(1)), usual), 1);
    EXPECT_GT(largest(shot(trimmed(0)), usual), 16) << "the fixture shows no edge";
}
