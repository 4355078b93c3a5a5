#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/media/Bitmap.h"
#include "engine/render/BitmapTexture.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"

namespace gltest {

using engine::render::Vertex;

// One offscreen context for the whole test program; kept to the end (the driver stays loaded).
inline engine::render::GLContext* sharedContext(std::string* why = nullptr) {
    static std::string error;
    static std::unique_ptr<engine::render::GLContext> ctx =
        engine::render::GLContext::createOffscreen(480, 800, &error);
    if (why) *why = error;
    if (ctx) ctx->makeCurrent();
    return ctx.get();
}

// Corners top-left, top-right, bottom-left, bottom-right.
inline std::array<Vertex, 4> quad(float x, float y, float w, float h, uint32_t rgba = 0xFFFFFFFF) {
    return {Vertex{x, y, 0, 0, rgba}, Vertex{x + w, y, 1, 0, rgba}, Vertex{x, y + h, 0, 1, rgba},
            Vertex{x + w, y + h, 1, 1, rgba}};
}

// Every alpha from clear to opaque, in colours that differ from pixel to pixel; or all opaque.
inline engine::media::Bitmap patterned(int w, int h, bool opaque = false) {
    engine::media::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y,
                       (uint32_t(x * 7 + y) & 0xFF) << 24 | (uint32_t(y * 5) & 0xFF) << 16 |
                           (uint32_t(x * y) & 0xFF) << 8 |
                           (opaque ? 0xFFu : uint32_t(x * 13 + y * 3) & 0xFF));
    return b;
}

// The texture drawn over a coloured ground (blended) and alone (overwriting), read back.
inline std::pair<engine::media::Bitmap, engine::media::Bitmap> drawnOverGround(
    engine::render::GLRenderer& renderer, const engine::render::TexturePtr& tex) {
    using engine::render::BitmapTexture;
    using engine::render::BlendMode;
    const float w = float(tex->width()), h = float(tex->height());
    auto rt = renderer.createRenderTarget(tex->width(), tex->height());
    renderer.setTarget(rt.get());
    renderer.drawQuad(quad(0, 0, w, h, 0x3366CCFF), nullptr, BlendMode::None, nullptr);
    renderer.drawQuad(quad(0, 0, w, h), tex.get(), BlendMode::Normal, nullptr);
    renderer.setTarget(nullptr);
    engine::media::Bitmap blended = BitmapTexture::fromTarget(renderer, *rt);
    renderer.setTarget(rt.get());
    renderer.drawQuad(quad(0, 0, w, h), tex.get(), BlendMode::None, nullptr);
    renderer.setTarget(nullptr);
    return {blended, BitmapTexture::fromTarget(renderer, *rt)};
}

// A renderer on the shared context, drawing to its screen.
class GLFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        ctx = sharedContext(&why);
        if (!ctx) GTEST_SKIP() << "no GL context: " << why;
        std::string error;
        renderer = engine::render::GLRenderer::create(*ctx, &error);
        ASSERT_TRUE(renderer) << error;
    }

    // RGBA of one stage pixel.
    std::array<int, 4> pixel(float x, float y) {
        auto px = renderer->readPixels({x, y, 1, 1});
        return {px[0], px[1], px[2], px[3]};
    }

    engine::render::GLContext* ctx = nullptr;
    std::unique_ptr<engine::render::GLRenderer> renderer;
};

}  // namespace gltest

// Each channel within `tol` of the expected value.
#define EXPECT_RGBA_NEAR(actual, r, g, b, a, tol) \
    do {                                          \
        auto _px = (actual);                      \
        EXPECT_NEAR(_px[0], r, tol) << "red";     \
        EXPECT_NEAR(_px[1], g, tol) << "green";   \
        EXPECT_NEAR(_px[2], b, tol) << "blue";    \
        EXPECT_NEAR(_px[3], a, tol) << "alpha";   \
    } while (0)
