// Pictures sent to the GPU on the renderer's own thread: what the loader makes draws as the same
// picture sent at once, in bands as asked; nothing is handed out before it is whole; a picture
// waited for is sent even while a paced loader waits for the frame's end; and dropping a picture,
// or the renderer, at any moment leaves the rest working.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "engine/media/Bitmap.h"
#include "engine/render/TextureUpload.h"

namespace {

using engine::media::Bitmap;
using engine::render::GLContext;
using engine::render::GLRenderer;
using engine::render::TexturePtr;
using engine::render::TextureUpload;
using gltest::patterned;

// Polls until `done`, at the worker's own pace whatever the machine's load.
template <typename F>
bool eventually(F done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
    return true;
}

class GLLoaderTest : public gltest::GLFixture {
  protected:
    void SetUp() override {
        GLFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::string why;
        ASSERT_TRUE(renderer->startLoader(*ctx, &why)) << why;
        ASSERT_TRUE(renderer->loadsInBackground());
    }
    std::pair<Bitmap, Bitmap> drawn(const TexturePtr& tex) {
        return gltest::drawnOverGround(*renderer, tex);
    }
    // Each of `textures` draws as the rows of `src` it stands for, sent at once.
    void expectBands(const std::vector<TexturePtr>& textures, const Bitmap& src, int bandRows,
                     const char* name) {
        const int band = bandRows > 0 && bandRows < src.height() ? bandRows : src.height();
        ASSERT_EQ(int(textures.size()), (src.height() + band - 1) / band) << name;
        for (std::size_t i = 0; i < textures.size(); ++i) {
            const int top = int(i) * band, h = std::min(band, src.height() - top);
            ASSERT_TRUE(textures[i]) << name;
            EXPECT_EQ(textures[i]->width(), src.width()) << name;
            EXPECT_EQ(textures[i]->height(), h) << name;
            auto whole = renderer->createTexture(src.width(), h,
                                                 src.data() + std::size_t(top) * src.width() * 4);
            auto a = drawn(whole), b = drawn(textures[i]);
            EXPECT_TRUE(a.first == b.first) << name << " band " << i << ": blended over a ground";
            EXPECT_TRUE(a.second == b.second) << name << " band " << i << ": alone";
        }
    }
};

TEST_F(GLLoaderTest, APictureSentOnTheLoaderDrawsAsOneSentAtOnce) {
    struct Case {
        const char* name;
        int w, h;
        int bandRows;
        bool opaque;
    };
    // The strips the thread sends are 256 KB: the tall cases take several.
    const Case cases[] = {
        {"one texture", 61, 50, 0, false},
        {"bands that do not divide the height", 61, 50, 16, false},
        {"a band as tall as the picture", 20, 12, 12, false},
        {"opaque, drawn over a ground", 33, 20, 0, true},
        {"many strips in a band", 512, 300, 256, false},
        // Past a megabyte the rows sent give their pages back while the rest still goes.
        {"rows given back as they are sent", 640, 720, 256, false},
    };
    for (const auto& c : cases) {
        const Bitmap src = patterned(c.w, c.h, c.opaque);
        TextureUpload up(*renderer, src, c.bandRows);
        ASSERT_TRUE(up.inBackground()) << c.name;
        EXPECT_EQ(up.bytesLeft(), 0u) << c.name << ": nothing for the frame to send";
        // Polled as the frames do: handed out only once whole.
        ASSERT_TRUE(eventually([&] {
            if (up.advance(1)) return true;
            EXPECT_TRUE(up.textures().empty()) << c.name << ": handed out before complete";
            return false;
        })) << c.name;
        expectBands(up.textures(), src, c.bandRows, c.name);
    }
    EXPECT_EQ(renderer->loaderPending(), 0);
}

// A paced loader waits for the frame's thread to say it is between frames; one waited for is
// sent at once (after the one the thread has in hand).
TEST_F(GLLoaderTest, APacedLoaderSendsBetweenFramesOrWhenWaitedFor) {
    renderer->setLoaderPaced(true);
    renderer->frameBegins();
    const Bitmap first = patterned(64, 64), second = patterned(40, 30), third = patterned(24, 24);
    TextureUpload a(*renderer, first);
    for (int i = 0; i < 2000; ++i) std::this_thread::yield();
    EXPECT_EQ(renderer->loaderPending(), 1) << "held while a frame is under way";
    EXPECT_FALSE(a.advance(1));
    // Waited for while a frame is under way: sent now.
    TextureUpload b(*renderer, second);
    b.finish();
    ASSERT_TRUE(b.done());
    expectBands(b.textures(), second, 0, "waited for");
    TextureUpload c(*renderer, third);
    renderer->frameSent(std::chrono::steady_clock::now() + std::chrono::hours(1));
    ASSERT_TRUE(eventually([&] { return a.advance(1) && c.advance(1); }));
    expectBands(a.textures(), first, 0, "between frames");
    expectBands(c.textures(), third, 0, "queued behind");
    renderer->setLoaderPaced(false);
}

// Work given to run between frames waits for a frame's end, gives way to the pictures (one waited
// for meanwhile is not held up), and is dropped with the renderer.
TEST_F(GLLoaderTest, WorkBetweenFramesWaitsForAFramesEndAndGivesWayToPictures) {
    renderer->setLoaderPaced(true);
    renderer->frameBegins();
    std::atomic<int> ran{0};
    ASSERT_TRUE(renderer->runBetweenFrames([&] { ++ran; }));
    const Bitmap src = patterned(32, 32);
    TextureUpload up(*renderer, src);
    up.finish();
    expectBands(up.textures(), src, 0, "waited for while work waits");
    EXPECT_EQ(ran, 0) << "a frame is under way";
    renderer->frameSent(std::chrono::steady_clock::now() + std::chrono::hours(1));
    EXPECT_TRUE(eventually([&] { return ran == 1; }));

    // Never between frames: dropped with the renderer, never run.
    renderer->frameBegins();
    std::atomic<int> late{0};
    ASSERT_TRUE(renderer->runBetweenFrames([&] { ++late; }));
    renderer.reset();
    EXPECT_EQ(late, 0);
    std::string error;
    renderer = GLRenderer::create(*ctx, &error);
    ASSERT_TRUE(renderer) << error;
    EXPECT_FALSE(renderer->runBetweenFrames([] {})) << "no loader, nothing run";
}

// Dropped queued, half sent or sent: the others are whole and nothing is left pending.
TEST_F(GLLoaderTest, DroppedPicturesLeaveTheOthersWhole) {
    renderer->setLoaderPaced(true);
    renderer->frameBegins();
    const Bitmap keep1 = patterned(48, 40), keep2 = patterned(30, 70);
    auto queued = std::make_unique<TextureUpload>(*renderer, patterned(64, 64));
    auto sent = std::make_unique<TextureUpload>(*renderer, patterned(64, 64));
    TextureUpload k1(*renderer, keep1, 16);
    // A big one dropped while the thread may be sending it.
    auto sending = std::make_unique<TextureUpload>(*renderer, patterned(1024, 512), 256);
    TextureUpload k2(*renderer, keep2);
    queued.reset();
    renderer->frameSent(std::chrono::steady_clock::now() + std::chrono::hours(1));
    ASSERT_TRUE(eventually([&] { return sent->advance(1); }));
    sent.reset();
    sending.reset();
    k1.finish();
    k2.finish();
    expectBands(k1.textures(), keep1, 16, "kept before");
    expectBands(k2.textures(), keep2, 0, "kept after");
    EXPECT_TRUE(eventually([&] { return renderer->loaderPending() == 0; }));
    renderer->setLoaderPaced(false);
}

// The renderer gone with pictures still queued: they hand out nothing and drop quietly, and a
// new renderer's loader works.
TEST_F(GLLoaderTest, TheRendererGoingFirstEndsItsPictures) {
    renderer->setLoaderPaced(true);  // nothing is sent until waited for
    auto late = std::make_unique<TextureUpload>(*renderer, patterned(64, 64));
    TextureUpload later(*renderer, patterned(32, 32));
    auto made = std::make_unique<TextureUpload>(*renderer, patterned(16, 16));
    made->finish();
    const TexturePtr kept = made->texture();
    ASSERT_TRUE(kept);
    renderer.reset();
    EXPECT_FALSE(late->advance(1));
    late->finish();
    EXPECT_TRUE(late->textures().empty());
    late.reset();
    EXPECT_TRUE(later.textures().empty());

    std::string error;
    renderer = GLRenderer::create(*ctx, &error);
    ASSERT_TRUE(renderer) << error;
    ASSERT_TRUE(renderer->startLoader(*ctx, &error)) << error;
    const Bitmap src = patterned(20, 20);
    TextureUpload again(*renderer, src);
    again.finish();
    expectBands(again.textures(), src, 0, "a new renderer's loader");
}

}  // namespace
