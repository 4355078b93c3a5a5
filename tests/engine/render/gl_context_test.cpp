/*
 * Draws through two GL contexts in turn and checks the pixels read back. The shared 480 by 800
 * context is checked first, then a 64 by 32 surfaceless one is created, drawn with and destroyed,
 * and finally the shared one is made current again and must still clear a frame.
 */
#include <gtest/gtest.h>

#include "GLTestSupport.h"
#include "engine/render/BitmapTexture.h"
#include "engine/render/TextureUpload.h"

using engine::render::BlendMode;
using engine::render::GLContext;
using engine::render::GLRenderer;

TEST(GLContext, OffscreenHasTheAskedSizeAndDraws) {
    std::string why;
    GLContext* shared = gltest::sharedContext(&why);
    if (!shared) GTEST_SKIP() << "no GL context: " << why;
    EXPECT_NE(shared->kind(), GLContext::Kind::Window);
    EXPECT_EQ(shared->drawableWidth(), 480);
    EXPECT_EQ(shared->drawableHeight(), 800);
    EXPECT_TRUE(shared->makeCurrent());

    // The EGL path on its own: the frame lives in a framebuffer object of ours.
    std::string error;
    // Where no surfaceless context can be made, this part is passed over without failing the test.
    auto ctx = GLContext::createSurfaceless(64, 32, &error);
    if (ctx) {
        EXPECT_EQ(ctx->kind(), GLContext::Kind::Surfaceless);
        EXPECT_NE(ctx->defaultFramebuffer(), 0u);
        EXPECT_EQ(ctx->window(), nullptr);
        auto r = GLRenderer::create(*ctx, &error);
        ASSERT_TRUE(r) << error;
        r->beginFrame(64, 32, 0x0000FF);
        r->drawQuad(gltest::quad(0, 0, 32, 32, 0xFF0000FF), nullptr, BlendMode::Normal, nullptr);
        r->endFrame();
        auto shot = engine::render::BitmapTexture::capture(*r, {0, 0, 64, 32});
        ctx->swap();
        // The red quad covers x 0 to 32, so x 10 is red, while x 50 shows the clear colour:
        // beginFrame takes RGB 0x0000FF and it reads back as RGBA 0x0000FFFF.
        EXPECT_EQ(shot.getPixel(10, 10), 0xFF0000FFu);
        EXPECT_EQ(shot.getPixel(50, 10), 0x0000FFFFu);
        // A context sharing its textures, current on another thread: a picture sent there
        // draws here.
        ASSERT_TRUE(r->startLoader(*ctx, &error)) << error;
        engine::media::Bitmap red(8, 8, 0xFF0000FF);
        engine::render::TextureUpload up(*r, red);
        ASSERT_TRUE(up.inBackground());
        // Waits for the loader, so the texture can be asked for on the next line without polling.
        up.finish();
        ASSERT_TRUE(up.texture());
        r->beginFrame(64, 32, 0x0000FF);
        r->drawQuad(gltest::quad(32, 0, 32, 32), up.texture().get(), BlendMode::Normal, nullptr);
        r->endFrame();
        // x 50 was blue in the first frame; only the loaded texture, stretched over x 32 to 64,
        // can turn it red.
        EXPECT_EQ(engine::render::BitmapTexture::capture(*r, {0, 0, 64, 32}).getPixel(50, 10),
                  0xFF0000FFu);
        ctx->swap();
        // The renderer was created on this context, so it is dropped first.
        r.reset();
        ctx.reset();
    }
    // The shared context still works after another one came and went.
    ASSERT_TRUE(shared->makeCurrent());
    auto r = GLRenderer::create(*shared, &error);
    ASSERT_TRUE(r) << error;
    r->beginFrame(480, 800, 0x00FF00);
    r->endFrame();
    EXPECT_EQ(engine::render::BitmapTexture::capture(*r, {0, 0, 1, 1}).getPixel(0, 0), 0x00FF00FFu);
    shared->swap();
}
